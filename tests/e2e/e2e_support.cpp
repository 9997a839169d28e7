/*
 * Reads what one run of the binary printed, and builds the database rows and script text that go
 * into a run. The line readers filter `result.lines` afresh at each call and skip lines that are
 * not JSON objects; a dump is known by its "elements" key, and its elements can then be searched
 * by selector or sheet. `store` has to come before `run`, since it replaces the data.db in the
 * directory that `run` hands to the app.
 */
#include "tests/e2e/e2e_support.h"

#include <filesystem>
#include <map>

namespace lv::test::e2e {

std::vector<Json> AppRun::dumps() const {
    std::vector<Json> out;
    for (const auto& line : result.lines) {
        if (line.is_object() && line.contains("elements")) out.push_back(line);
    }
    return out;
}

// Times are compared exactly, so `t` must be the very value printed. A miss is recorded as a
// failure but the test goes on; the empty "elements" array lets later searches simply find
// nothing.
Json AppRun::dumpAt(double t) const {
    for (const auto& d : dumps()) {
        if (d["t"].get<double>() == t) return d;
    }
    ADD_FAILURE() << "no dump at t=" << t;
    return Json::object({{"elements", Json::array()}});
}

Json AppRun::lastDump() const {
    auto all = dumps();
    if (all.empty()) {
        ADD_FAILURE() << "no dump in the output";
        return Json::object({{"elements", Json::array()}});
    }
    return all.back();
}

std::vector<Json> AppRun::events(const std::string& name) const {
    std::vector<Json> out;
    for (const auto& line : result.lines) {
        if (line.is_object() && line.value("event", "") == name) out.push_back(line);
    }
    return out;
}

std::vector<std::string> AppRun::console() const {
    std::vector<std::string> out;
    for (const auto& line : result.lines) {
        if (line.is_object() && line.contains("console")) out.push_back(line["console"]);
    }
    return out;
}

long AppRun::countPrinted(const std::string& line) const {
    long n = 0;
    for (const auto& l : console()) n += l == line;
    return n;
}

bool AppRun::printed(const std::string& line) const {
    // `timeOf` gives -1 for a missing line, so a line printed at time 0 still counts as printed.
    return timeOf(line) >= 0;
}

double AppRun::timeOf(const std::string& consoleLine) const {
    for (const auto& line : result.lines) {
        if (line.is_object() && line.value("console", "") == consoleLine) {
            return line["t"].get<double>();
        }
    }
    return -1;
}

std::optional<Json> frontMost(const Json& dump, const std::string& selector) {
    std::optional<Json> found;
    for (const auto& e : dump["elements"]) {
        // No break here: a later match replaces an earlier one, since elements further on in the
        // array count as nearer the front.
        if (matches(e, selector)) found = e;
    }
    return found;
}

std::vector<Json> allOf(const Json& dump, const std::string& selector) {
    std::vector<Json> out;
    for (const auto& e : dump["elements"]) {
        if (matches(e, selector)) out.push_back(e);
    }
    return out;
}

bool shows(const Json& dump, const std::string& selector) {
    return frontMost(dump, selector).has_value();
}

std::optional<Json> sprite(const Json& dump, const std::string& sheet) {
    std::optional<Json> found;
    for (const auto& e : dump["elements"]) {
        if (e.value("kind", "") == "sprite" && e.value("sheet", "") == sheet) found = e;
    }
    return found;
}

AppRun E2E::run(const std::string& script, const std::string& platform, const std::string& moreArgs,
                const std::string& launcher) {
    // The paths and the platform go inside single quotes, so none of them may contain one.
    // `moreArgs` is appended unquoted and can therefore carry several options.
    return AppRun{runLumavocScript(script,
                                   "--data-dir '" + data.path() + "' --temp-dir '" + temp.path() +
                                       "' --platform '" + platform + "' " + moreArgs,
                                   launcher)};
}

// Rebuilds the file from the fresh-install rows. Unchanged values are quoted and become text,
// while changed ones go in as given: "6" is stored as a number, "'6'" would be text. A changed
// name that is no fresh-install row is dropped without notice.
void E2E::store(const std::vector<std::pair<std::string, std::string>>& changed) {
    std::filesystem::remove(db());
    std::map<std::string, std::string> values(changed.begin(), changed.end());
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& row : freshInstallRows()) {
        auto it = values.find(row.name);
        rows.emplace_back(row.name, it != values.end() ? it->second : "'" + row.value + "'");
    }
    writeStore(db(), rows);
}

std::string enterRoomFromMenu(const std::string& menuLabel) {
    return "tap-on " + menuLabel + "\n";
}

namespace {
const std::map<std::string, std::vector<std::string>>& objectIds() {
    // The order matters: index 0 is grid position 1, and the word lists of tests that pair words
    // with icons must follow it.
    static const std::map<std::string, std::vector<std::string>> ids = {
        {"Living Hall", {"sofa", "cabinet", "curtain", "lamp", "telephone", "television"}},
        {"Bedroom", {"bed", "blanket", "bolster", "fan", "pillow", "table"}},
        {"Bathroom", {"pail", "shampoo", "sink", "toilet", "toilet_paper", "towel"}},
        {"Kitchen", {"stove", "fork", "kettle", "knife", "oven", "spoon"}},
        {"Garden", {"drain", "grass", "flowers", "house", "letterbox", "tree"}},
    };
    return ids;
}
}  // namespace

// Positions count from 1: ("Bathroom", 5) gives "Bathroom/icon_toilet_paper.png". An unknown room
// or a position outside 1 to 6 throws from `at`.
std::string iconOf(const std::string& room, int position) {
    return room + "/icon_" + objectIds().at(room).at(position - 1) + ".png";
}

std::string tapObjects(const std::string& room, const std::vector<int>& positions, int gap) {
    std::string script;
    for (int p : positions) {
        script += "tap-on " + iconOf(room, p) + "\nwait " + std::to_string(gap) + "\n";
    }
    return script;
}

std::vector<std::pair<std::string, std::string>> finishedBefore(const std::string& room) {
    static const char* chain[] = {"Living Hall", "Bedroom", "Bathroom", "Kitchen", "Garden"};
    std::vector<std::pair<std::string, std::string>> rows;
    for (const char* r : chain) {
        // Stops before the named room, so "Bathroom" yields Living Hall and Bedroom, and "Living
        // Hall" yields nothing. A name outside the chain never stops the loop and yields all five.
        if (room == r) break;
        rows.emplace_back(r, "6");
    }
    return rows;
}

}  // namespace lv::test::e2e
