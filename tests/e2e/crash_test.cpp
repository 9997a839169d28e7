// The app killed with SIGKILL at random moments while a child plays through the rooms: after
// every kill the file must be sound and must hold every write that had come back to the app.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/room_tables.h"
#include "tests/support/piped_child.h"

namespace lv::test::e2e {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 250;
// Kills stop here even if fewer were made, so that a slow machine still ends in time.
constexpr auto kBudget = std::chrono::seconds(40);
// Runs that share one data.db before the next starts from a fresh install.
constexpr int kRunsPerStore = 5;
constexpr unsigned kDefaultSeed = 20261224;

struct Command {
    std::string line;
    bool writes = false;  // the store is written while the command runs
    // A line the app prints just before that write, which the kill can wait for.
    std::string printedBefore;
};

// From the menu through every room: finish it, change the language, back to the menu.
std::vector<Command> playThrough() {
    std::vector<Command> script;
    for (const auto& room : roomNames()) {
        script.push_back({"tap-on " + menuLabel(room)});
        // The Living Hall's tutorial marker is written 2 s after its entrance.
        script.push_back({"wait 3000", room == "Living Hall"});
        const std::vector<int> required = {1, 2, 3, 4, 6};
        for (int p : required) {
            const bool last = p == required.back();
            script.push_back(
                {"tap-on " + iconOf(room, p), last, last ? "You have done this scene" : ""});
            script.push_back({"wait 100"});
        }
        script.push_back({"tap-on languageButton", true});
        script.push_back({"tap-on Menu"});
        script.push_back({"wait 600", true});  // the menu is made at the end of the fade
    }
    return script;
}

int nextLanguage(int index) {
    return index >= 5 ? 3 : index + 1;
}

// What the child's output says has reached the file for certain: a write counts once the app
// printed anything after it returned.
struct Committed {
    std::set<std::string> rooms;
    int language = 3;
    bool seeded = false;
    std::vector<std::string> storeLines;  // console lines about data.db: none are expected

    void read(const std::vector<std::string>& lines) {
        std::string scene;
        std::optional<std::string> finishing;
        for (const auto& text : lines) {
            // Even a line that a kill cut short was printed after the write.
            if (finishing) rooms.insert(*finishing);
            finishing.reset();
            const Json line = Json::parse(text, nullptr, false);
            if (!line.is_object()) continue;
            if (line.value("event", "") == "scene") {
                scene = line.value("name", "");
                seeded = seeded || scene == "menu";
            }
            const std::string console = line.value("console", "");
            if (console == "You have done this scene") finishing = scene;
            for (const char* prefix : {"Language VALUE ==== ON CHANGE LANGUAGE() ",
                                       "Language VALUE ==== ON CREATE SCENE"}) {
                if (console.starts_with(prefix))
                    language = std::stoi(console.substr(std::strlen(prefix)));
            }
            if (console.find("data.db") != std::string::npos) storeLines.push_back(console);
        }
    }
};

// The file as the next start finds it: copied with its journal and opened for writing, so
// that SQLite rolls back a write the kill cut short.
struct StoreAfterKill {
    bool exists = false;
    bool hotJournal = false;
    std::string integrity;
    std::vector<SceneRow> rows;

    StoreAfterKill(const std::string& dataDir, const std::string& scratch) {
        const std::string db = dataDir + "/data.db";
        if (!fs::exists(db)) return;
        exists = true;
        std::error_code ec;
        hotJournal = fs::file_size(db + "-journal", ec) > 0 && !ec;
        const std::string copy = scratch + "/data.db";
        fs::remove(copy + "-journal", ec);
        fs::copy_file(db, copy, fs::copy_options::overwrite_existing);
        if (hotJournal) fs::copy_file(db + "-journal", copy + "-journal");
        sqlite3* conn = nullptr;
        sqlite3_open_v2(copy.c_str(), &conn, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(conn, "PRAGMA integrity_check", -1, &check, nullptr);
        if (sqlite3_step(check) == SQLITE_ROW) {
            integrity = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        } else {
            integrity = sqlite3_errmsg(conn);
        }
        sqlite3_finalize(check);
        sqlite3_close(conn);
        if (integrity == "ok" && !tableSql(copy, "sceneData").empty()) rows = sceneRows(copy);
    }

    std::optional<std::string> newest(const std::string& name) const {
        std::optional<std::string> value;
        for (const auto& row : rows) {
            if (row.name == name) value = row.value;
        }
        return value;
    }
};

// Where the stores of a round of runs live. In memory a command's write is over within
// microseconds, so a kill seldom finds one half done but many kills fit in the time; on the disk
// every commit waits for its syncs, which leaves the kill a window of milliseconds inside it, at
// the cost of slow runs, which are kept short (the first room only).
struct StoreKind {
    std::string parent;
    bool firstRoomOnly;
    std::chrono::microseconds longestPause;
    Clock::duration startup{};  // a fresh install's start, up to the menu
};

std::vector<StoreKind> storeKinds() {
    std::vector<StoreKind> kinds;
    if (::access("/dev/shm", W_OK | X_OK) == 0) {
        kinds.push_back({"/dev/shm", false, std::chrono::microseconds(400)});
    }
    kinds.push_back({fs::temp_directory_path().string(), true, std::chrono::milliseconds(25)});
    return kinds;
}

unsigned seedFromEnvironment() {
    const char* text = std::getenv("LUMAVOC_CRASH_SEED");
    return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : kDefaultSeed;
}

class CrashTest : public ::testing::Test {
  protected:
    std::unique_ptr<PipedChild> start(const std::string& dataDir) {
        return std::make_unique<PipedChild>(std::vector<std::string>{
            std::string(LUMAVOC_BINARY_DIR) + "/lumavoc", "--script", "-", "--data-dir", dataDir,
            "--temp-dir", temp.path(), "--platform", "Linux"});
    }
    // Every line the child printed until it stopped.
    static void drain(PipedChild& child, std::vector<std::string>& lines) {
        while (auto line = child.readLine()) lines.push_back(*line);
        if (!child.rest().empty()) lines.push_back(child.rest());
    }
    static void spin(std::chrono::microseconds pause) {
        const auto until = Clock::now() + pause;
        while (Clock::now() < until) {
        }
    }

    TempDir temp;
    TempDir scratch;
};

TEST_F(CrashTest, KillsAtRandomMomentsLoseNoWriteThatCameBackAndLeaveASoundFile) {
    const unsigned seed = seedFromEnvironment();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (LUMAVOC_CRASH_SEED=" + std::to_string(seed) +
                 " repeats the choices)");
    std::mt19937 random(seed);
    const auto script = playThrough();
    std::vector<std::size_t> writing;
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i].writes) writing.push_back(i);
    }
    std::size_t firstRoom = 0;  // the commands up to the first return to the menu
    while (script[firstRoom++].line != "wait 600") {
    }

    // One run to its end first: the script really finishes every room.
    {
        TempDir data;
        auto child = start(data.path());
        ASSERT_TRUE(child->started());
        std::string all;
        for (const auto& c : script) all += c.line + "\n";
        child->send(all + "quit\n");
        std::vector<std::string> lines;
        drain(*child, lines);
        ASSERT_EQ(child->wait(), 0) << lines.size() << " lines";
        StoreAfterKill store(data.path(), scratch.path());
        for (const auto& room : roomNames()) EXPECT_EQ(store.newest(room), "6") << room;
    }
    // How long a fresh install takes to start bounds the kills made during one.
    auto kinds = storeKinds();
    for (auto& kind : kinds) {
        TempDir data(kind.parent);
        const auto begun = Clock::now();
        auto child = start(data.path());
        while (auto line = child->readLine()) {
            if (line->find(R"("name":"menu")") != std::string::npos) break;
        }
        kind.startup = Clock::now() - begun;
    }

    int kills = 0;
    int hotJournals = 0;
    const auto begun = Clock::now();
    std::unique_ptr<TempDir> data;
    const StoreKind* kind = nullptr;
    Committed committed;
    for (int run = 0; kills < kKills && Clock::now() - begun < kBudget; ++run) {
        const bool freshInstall = run % kRunsPerStore == 0;
        if (freshInstall) {
            // Three rounds in memory for each on the disk.
            const int round = run / kRunsPerStore;
            kind = &kinds[round % 4 == 3 ? kinds.size() - 1 : 0];
            data = std::make_unique<TempDir>(kind->parent);
            committed = {};
        }
        const std::size_t commands = kind->firstRoomOnly ? firstRoom : script.size();
        // Where to kill: during a start (and so a first run's seeding), during a command that
        // writes, or during any command at all.
        // A fresh install's start writes the first-run rows: half of those are killed then.
        const int aim = std::uniform_int_distribution<int>(freshInstall ? -10 : 0, 9)(random);
        std::optional<std::size_t> during;
        if (aim >= 1 && aim <= (kind->firstRoomOnly ? 7 : 5)) {
            std::vector<std::size_t> candidates;
            for (std::size_t i : writing) {
                if (i < commands) candidates.push_back(i);
            }
            during = candidates[std::uniform_int_distribution<std::size_t>(
                0, candidates.size() - 1)(random)];
        } else if (aim > 5) {
            during = std::uniform_int_distribution<std::size_t>(0, commands - 1)(random);
        }
        const auto pause =
            during ? std::chrono::microseconds(
                         std::uniform_int_distribution<long>(0, kind->longestPause.count())(random))
                   : std::chrono::duration_cast<std::chrono::microseconds>(
                         kind->startup * std::uniform_real_distribution<double>(0, 1.2)(random));
        SCOPED_TRACE("run " + std::to_string(run) + " in " + kind->parent + ", killed " +
                     (during ? "during \"" + script[*during].line + "\"" : "while starting") +
                     " after " + std::to_string(pause.count()) + " us");

        auto child = start(data->path());
        ASSERT_TRUE(child->started());
        std::vector<std::string> lines;
        if (during) {
            // Everything before that command, then a dump: once it is out, the child waits for
            // the command to kill it in.
            std::string before;
            for (std::size_t i = 0; i < *during; ++i) before += script[i].line + "\n";
            child->send(before + "dump\n");
            while (auto line = child->readLine()) {
                lines.push_back(*line);
                if (line->find(R"("elements")") != std::string::npos) break;
            }
            child->send(script[*during].line + "\n");
            if (!script[*during].printedBefore.empty()) {
                const std::string awaited = R"("console":")" + script[*during].printedBefore;
                while (auto line = child->readLine()) {
                    lines.push_back(*line);
                    if (line->find(awaited) != std::string::npos) break;
                }
            }
        }
        spin(pause);
        child->kill();
        ++kills;
        drain(*child, lines);
        committed.read(lines);

        StoreAfterKill store(data->path(), scratch.path());
        hotJournals += store.hotJournal;
        EXPECT_TRUE(damagedCopies(data->path()).empty());
        EXPECT_TRUE(committed.storeLines.empty()) << committed.storeLines.front();
        if (!store.exists) {
            EXPECT_FALSE(committed.seeded);
            continue;
        }
        ASSERT_EQ(store.integrity, "ok");
        // The first-run rows go in all together or not at all.
        if (committed.seeded || !store.rows.empty()) {
            for (const auto& row : freshInstallRows()) {
                EXPECT_TRUE(store.newest(row.name)) << row.name << " missing";
            }
        }
        for (const auto& room : committed.rooms) {
            EXPECT_EQ(store.newest(room), "6") << room << " had been written finished";
        }
        if (const auto stored = store.newest("languageValue")) {
            // The change in flight may have gone in just before its line could be printed.
            const int language = std::stoi(*stored);
            EXPECT_TRUE(language == committed.language ||
                        language == nextLanguage(committed.language))
                << "stored " << language << ", last printed " << committed.language;
            committed.language = language;
        }
        if (HasFailure()) break;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
    std::printf("crash test: %d kills in %.1f s, %d left a hot journal, seed %u\n", kills, seconds,
                hotJournals, seed);
}

}  // namespace
}  // namespace lv::test::e2e
