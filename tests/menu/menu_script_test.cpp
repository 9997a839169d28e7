/*
 * Drives the program by command scripts against a temporary data directory, then checks the JSON
 * lines it prints and the rows left in its database. The fixture owns both directories, so two
 * runs within one test share a store, while separate tests start with new ones. A test either lets
 * the first run create data.db or writes it before calling run.
 */
#include <gtest/gtest.h>

#include "tests/menu/menu_support.h"
#include "tests/progress/progress_db.h"
#include "tests/support/run_lumavoc.h"

namespace lv::test {
namespace {

// The installed app as a tester drives it: the binary, a script, then data.db read directly.
class MenuScript : public ::testing::Test {
  protected:
    ScriptResult run(const std::string& script, const std::string& platform = "Linux") {
        return runLumavocScript(script, "--data-dir '" + data.path() + "' --temp-dir '" +
                                            temp.path() + "' --platform '" + platform + "'");
    }
    std::string db() const { return data.path() + "/data.db"; }
    // Searches backwards so that the latest dump wins. The reference points into r.lines, so r has
    // to outlive it.
    static const Json& lastDump(const ScriptResult& r) {
        for (auto it = r.lines.rbegin(); it != r.lines.rend(); ++it) {
            if (it->contains("elements")) return *it;
        }
        // Static, so that the reference stays valid after the return.
        static const Json none;
        return none;
    }
    static bool shows(const Json& dump, const std::string& selector) {
        for (const auto& e : dump["elements"]) {
            if (matches(e, selector)) return true;
        }
        return false;
    }
    TempDir data;
    TempDir temp;
};

TEST_F(MenuScript, FreshInstallSeedsOnceAndShowsTheTutorialOnce) {
    auto first = run("wait 900\ndump\n", "Android");
    ASSERT_EQ(first.status, 0) << first.raw;
    EXPECT_TRUE(shows(lastDump(first), "Menu/Mainmenu_tutorial.png"));
    EXPECT_EQ(sceneRows(db()), freshInstallRows());
    EXPECT_EQ(countRows(db(), "facebookData"), 0);

    // The same data directory makes this a second start of one install.
    auto second = run("wait 900\ndump\n", "Android");
    ASSERT_EQ(second.status, 0) << second.raw;
    EXPECT_FALSE(shows(lastDump(second), "Menu/Mainmenu_tutorial.png"));
    EXPECT_EQ(sceneRows(db()), freshInstallRows());
}

TEST_F(MenuScript, FinishedRoomUnlocksTheNextOne) {
    writeStore(db(), seededRows({{"Living Hall", "6"}}));
    auto r = run("tap-on Bedroom\ndump\n");
    ASSERT_EQ(r.status, 0) << r.raw;
    EXPECT_EQ(lastDump(r)["scene"], "Bedroom");
}

TEST_F(MenuScript, GarbageStoreIsReportedAndKeptUnderANewName) {
    const std::string garbage(3000, '\x7f');
    writeFile(db(), garbage);
    auto r = run("wait 900\ndump\n");
    ASSERT_EQ(r.status, 0) << r.raw;
    const auto copies = damagedCopies(data.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(fileBytes(data.path() + "/" + copies[0]), garbage);
    // Each line adds 0 or 1, so a total of 1 means the copy's name was printed on exactly one
    // console line.
    long reported = 0;
    for (const auto& line : r.lines) {
        reported += line.contains("console") &&
                    line["console"].get<std::string>().find(copies[0]) != std::string::npos;
    }
    EXPECT_EQ(reported, 1) << r.raw;
    EXPECT_EQ(lastDump(r)["scene"], "menu");
    EXPECT_EQ(sceneRows(db()), freshInstallRows());
}

}  // namespace
}  // namespace lv::test
