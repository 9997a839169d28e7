// A documents directory the app may not write. Root ignores file rights, so when the tests run
// as root the binary is started as the unprivileged user "nobody", for whom they hold.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/e2e/e2e_support.h"

namespace lv::test::e2e {
namespace {

constexpr const char* kAsNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups";

class ReadOnlyStore : public ::testing::Test {
  protected:
    void SetUp() override {
        if (geteuid() == 0) {
            launcher = kAsNobody;
            // The binary and its assets must be reachable for that user.
            const auto probe = runLumavocScript("", args(), launcher);
            if (probe.status != 0 || probe.raw.find(R"("name":"menu")") == std::string::npos) {
                GTEST_SKIP() << "the binary cannot be run as nobody here";
            }
        }
    }
    std::string args() const {
        return "--data-dir '" + data.path() + "' --temp-dir '" + temp.path() + "'";
    }
    AppRun run(const std::string& script) {
        return AppRun{runLumavocScript(script, args(), launcher)};
    }
    std::string db() const { return data.path() + "/data.db"; }

    TempDir data;
    TempDir temp;
    std::string launcher;
};

TEST_F(ReadOnlyStore, NoFileYetTheMenuOpensAndNothingIsWritten) {
    chmod(data.path().c_str(), 0555);
    auto r = run("wait 1000\ndump\n");
    chmod(data.path().c_str(), 0755);
    EXPECT_EQ(r.status(), 0) << r.raw();
    EXPECT_EQ(r.lastDump()["scene"], "menu");
    EXPECT_FALSE(std::filesystem::exists(db()));
    EXPECT_FALSE(r.console().empty());  // says why progress is kept for this run only
}

TEST_F(ReadOnlyStore, ExistingProgressIsShownAndTheFileIsLeftAsItIs) {
    writeStore(db(), {{"menu", "'1'"},
                      {"Bathroom", "'0'"},
                      {"Bedroom", "'0'"},
                      {"Kitchen", "'0'"},
                      {"Living Hall", "6"},
                      {"Garden", "'0'"},
                      {"languageValue", "'3'"}});
    chmod(db().c_str(), 0444);
    chmod(data.path().c_str(), 0555);
    const auto before = fileBytes(db());
    // The finished Living Hall opens the Bedroom; a change of language lasts for the run.
    auto r =
        run("tap-on Bedroom\nwait 600\ntap-on languageButton\ntap-on Menu\nwait 600\n"
            "tap-on Bedroom\nwait 600\ndump\n");
    chmod(data.path().c_str(), 0755);
    EXPECT_EQ(r.status(), 0) << r.raw();
    EXPECT_EQ(r.lastDump()["scene"], "Bedroom");
    EXPECT_TRUE(r.printed("Language VALUE ==== ON CREATE SCENE4")) << r.raw();
    EXPECT_EQ(fileBytes(db()), before);
}

TEST_F(ReadOnlyStore, DamagedFileIsNotMovedWhereTheDirectoryIsNotOurs) {
    const std::string damaged = "damaged, but in a directory the app may not change";
    writeFile(db(), damaged);
    chmod(data.path().c_str(), 0555);
    auto r = run("wait 1000\ndump\n");
    chmod(data.path().c_str(), 0755);
    EXPECT_EQ(r.status(), 0) << r.raw();
    EXPECT_EQ(r.lastDump()["scene"], "menu");
    EXPECT_EQ(fileBytes(db()), damaged);
    EXPECT_TRUE(damagedCopies(data.path()).empty());
    EXPECT_FALSE(r.console().empty());
}

}  // namespace
}  // namespace lv::test::e2e
