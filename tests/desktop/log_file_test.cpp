// The desktop log keeps the last runs' diagnostics within a bound, and lives where the user's
// state belongs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/services/log_file.h"
#include "tests/support/test_app.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LogFile, StaysWithinItsCapAndKeepsTheOlderHalf) {
    TempDir dir;
    const std::uintmax_t cap = 400;
    const fs::path file = fs::path(dir.path()) / "state" / "lumavoc.log";
    {
        LogFile log(dir.path() + "/state", cap);
        ASSERT_TRUE(log.ok());
        EXPECT_EQ(log.path(), file.string());
        for (int i = 0; i < 100; ++i) {
            log.write("line " + std::to_string(i));
            EXPECT_LE(fs::file_size(file), cap) << "after line " << i;
        }
    }
    const std::string current = readAll(file);
    const std::string older = readAll(file.string() + ".1");
    EXPECT_NE(current.find("line 99\n"), std::string::npos) << "the newest line is kept";
    EXPECT_FALSE(older.empty());
    EXPECT_EQ(older.find("line 99\n"), std::string::npos);
    EXPECT_EQ((current + older).find("line 0\n"), std::string::npos) << "the oldest went";
    // Each line carries the time it was written: "YYYY-MM-DD HH:MM:SS line 99".
    EXPECT_EQ(current.substr(current.rfind('\n', current.size() - 2) + 1).size(),
              std::string("2026-01-01 00:00:00 line 99\n").size());

    // A later run appends, and counts what the file already holds against the cap.
    {
        LogFile again(dir.path() + "/state", cap);
        again.write("next run");
    }
    EXPECT_LE(fs::file_size(file), cap);
    EXPECT_NE(readAll(file).find("next run"), std::string::npos);
}

TEST(LogFile, AFolderThatCannotBeMadeLeavesTheLogOff) {
    TempDir dir;
    std::ofstream(dir.path() + "/file") << "x";
    LogFile log(dir.path() + "/file/sub");
    EXPECT_FALSE(log.ok());
    log.write("dropped, not a crash");
    LogFile none("");
    EXPECT_FALSE(none.ok());
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(LogFile, LivesInTheUsersStateFolder) {
    struct Case {
        const char* xdgState;
        const char* home;
        std::string dir;
    };
    const Case cases[] = {
        {"/srv/state", "/home/ann", "/srv/state/lumavoc"},
        {nullptr, "/home/ann", "/home/ann/.local/state/lumavoc"},
        {"", "/home/ann", "/home/ann/.local/state/lumavoc"},
        {"relative/state", "/home/ann", "/home/ann/.local/state/lumavoc"},  // ignored, as XDG says
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        ScopedEnv state("XDG_STATE_HOME", c.xdgState);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(defaultLogDir(), c.dir) << (c.xdgState ? c.xdgState : "(unset)");
    }
}

}  // namespace
}  // namespace lv::test
