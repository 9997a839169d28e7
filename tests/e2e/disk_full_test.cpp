// The documents directory on a tiny filesystem that fills up in the middle of a run. The app runs
// in a private mount namespace (unshare -m) over a small tmpfs of its own; the test reaches that
// filesystem through /proc/<pid>/root, fills it and gives the space back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "tests/e2e/e2e_support.h"
#include "tests/support/piped_child.h"

namespace lv::test::e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKept = "progress is kept in memory";
constexpr const char* kWritten = "data.db: the progress kept in memory is written to the file now";

// Runs `command` (a shell line; $0 is the mount point) in a private mount namespace with a tmpfs
// of 256 KB mounted over `mountPoint`.
std::vector<std::string> onTinyFilesystem(const std::string& mountPoint, const std::string& command,
                                          const std::vector<std::string>& args = {}) {
    std::vector<std::string> argv = {
        "unshare",
        "-m",
        "--propagation",
        "private",
        "sh",
        "-c",
        "mount -t tmpfs -o size=256k lumavoc-full \"$0\" && " + command,
        mountPoint};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

// Takes every free block of the filesystem holding `path`; false if it did not end full.
bool fill(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    const bool full = errno == ENOSPC;
    // The last partial blocks too.
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
    return full;
}

class DiskFull : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "needs root: the test mounts a small tmpfs in a private mount "
                            "namespace (unshare -m)";
        }
        PipedChild probe(onTinyFilesystem(mountPoint.path(), "true"));
        if (!probe.started() || probe.wait() != 0) {
            GTEST_SKIP() << "a tmpfs cannot be mounted in a private mount namespace here "
                            "(unshare -m or mount refused, or util-linux missing)";
        }
    }

    // Sends `script` and then a dump, and collects the lines up to that dump.
    Json play(PipedChild& app, const std::string& script) {
        app.send(script + "dump\n");
        while (auto text = app.readLine()) {
            const Json line = Json::parse(*text, nullptr, false);
            lines.push_back(line);
            if (line.is_object() && line.contains("elements")) return line;
        }
        ADD_FAILURE() << "the app stopped before its dump";
        return Json::object({{"elements", Json::array()}});
    }
    // The rows of the app's data.db. SQLite would resolve /proc/<pid>/root to this test's own
    // root, so a copy is read; between two commands the app holds no transaction open.
    std::vector<SceneRow> rowsOf(const std::string& documents) {
        const std::string copy = scratch.path() + "/data.db";
        fs::copy_file(documents + "/data.db", copy, fs::copy_options::overwrite_existing);
        return sceneRows(copy);
    }
    long printedAbout(const std::string& what) const {
        long n = 0;
        for (const auto& line : lines) {
            n += line.is_object() && line.contains("console") &&
                 line["console"].get<std::string>().find(what) != std::string::npos;
        }
        return n;
    }

    TempDir mountPoint;
    TempDir temp;
    TempDir scratch;
    std::vector<Json> lines;
};

TEST_F(DiskFull, FinishShowsForTheRestOfTheRunAndIsWrittenWithTheNextChangeOnceThereIsRoom) {
    PipedChild app(onTinyFilesystem(
        mountPoint.path(),
        "exec \"$1\" --script - --data-dir \"$0\" --temp-dir \"$2\" --platform Linux",
        {std::string(LUMAVOC_BINARY_DIR) + "/lumavoc", temp.path()}));
    ASSERT_TRUE(app.started());
    const std::string documents =
        "/proc/" + std::to_string(app.pid()) + "/root" + mountPoint.path();
    play(app, "wait 1000\n");
    ASSERT_EQ(rowsOf(documents), freshInstallRows());

    ASSERT_TRUE(fill(documents + "/filler"));
    auto menu =
        play(app, "tap-on Living Room\nwait 3000\n" + tapObjects("Living Hall", {1, 2, 3, 4, 6}) +
                      "tap-on Menu\nwait 600\n");
    ASSERT_EQ(menu["scene"], "menu");
    EXPECT_EQ(frontMost(menu, "bedroomButton").value()["image"], "Menu/bedroom.png");
    EXPECT_EQ(frontMost(menu, "bathroomButton").value()["image"], "Menu/bathroom_lock.png");
    EXPECT_EQ(printedAbout(kKept), 1);
    EXPECT_EQ(printedAbout("database or disk is full"), 1);
    EXPECT_EQ(rowsOf(documents)[4], (SceneRow{5, "Living Hall", "0", "text"}))
        << "the disk took it";

    // More changes while the disk is still full: shown, and nothing more said.
    menu = play(app, "tap-on Bedroom\nwait 3000\ntap-on languageButton\ntap-on Menu\nwait 600\n");
    EXPECT_EQ(frontMost(menu, "bedroomButton").value()["image"], "Menu/bedroom.png");
    EXPECT_EQ(printedAbout("data.db"), 1);

    fs::remove(documents + "/filler");
    auto bedroom = play(app, "tap-on Bedroom\nwait 3000\ntap-on languageButton\n");
    EXPECT_EQ(frontMost(bedroom, "languageButton").value()["label"], "Chinese");
    EXPECT_EQ(printedAbout(kWritten), 1);
    const auto rows = rowsOf(documents);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[4], (SceneRow{5, "Living Hall", "6", "integer"}));
    EXPECT_EQ(rows[6], (SceneRow{7, "languageValue", "5", "integer"}));
    EXPECT_EQ(rows[7].name, "scenetutorial");

    app.send("quit\n");
    EXPECT_EQ(app.wait(), 0);
}

}  // namespace
}  // namespace lv::test::e2e
