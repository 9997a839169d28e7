// The temporary folder is the user's own: the default lies under the user's runtime or cache
// folder, a new one is made for the user alone, and one that another user owns, or that a link
// stands in for, is not used.
#include "platform/services/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/services/options.h"
#include "tests/desktop/command.h"
#include "tests/support/console_lines.h"
#include "tests/support/test_app.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable (none: unsets it) for the life of the object.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

mode_t rightsOf(const std::string& path) {
    struct stat entry {};
    EXPECT_EQ(lstat(path.c_str(), &entry), 0) << path;
    return entry.st_mode & 07777;
}

TEST(TempFolder, TheDefaultIsUnderTheUsersOwnFolders) {
    struct Case {
        std::optional<std::string> runtime, cache, home;
        std::string expected;
    };
    const std::string tmpFallback =
        (fs::temp_directory_path() / ("lumavoc-" + std::to_string(geteuid()))).string();
    const Case cases[] = {
        {"/run/user/7", "/c", "/h", "/run/user/7/lumavoc"},
        {std::nullopt, "/c", "/h", "/c/lumavoc"},
        {"", "/c", "/h", "/c/lumavoc"},
        {"relative", "also-relative", "/h", "/h/.cache/lumavoc"},
        {std::nullopt, std::nullopt, "/h", "/h/.cache/lumavoc"},
        {std::nullopt, std::nullopt, std::nullopt, tmpFallback},
    };
    for (const auto& c : cases) {
        ScopedVariable runtime("XDG_RUNTIME_DIR", c.runtime);
        ScopedVariable cache("XDG_CACHE_HOME", c.cache);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(defaultTempDir(), c.expected) << c.runtime.value_or("-");
        EXPECT_NE(defaultTempDir(), "/tmp/lumavoc");
    }
}

TEST(TempFolder, ANewFolderIsForTheUserAlone) {
    TempDir dir;
    const std::string made = dir.path() + "/cache/lumavoc";
    EXPECT_EQ(prepareTempFolder(made, TempFolderChoice::Default), std::nullopt);
    EXPECT_TRUE(fs::is_directory(made));
    EXPECT_EQ(rightsOf(made), 0700);

    // The app's own folder, left open to others by an older run, is closed again; a folder the
    // user named keeps the rights the user gave it.
    const std::string open = dir.path() + "/open";
    fs::create_directory(open);
    chmod(open.c_str(), 0755);
    EXPECT_EQ(prepareTempFolder(open, TempFolderChoice::Given), std::nullopt);
    EXPECT_EQ(rightsOf(open), 0755);
    EXPECT_EQ(prepareTempFolder(open, TempFolderChoice::Default), std::nullopt);
    EXPECT_EQ(rightsOf(open), 0700);
}

TEST(TempFolder, ALinkOrAFileIsRefusedWithOneLine) {
    TempDir dir;
    const std::string target = dir.path() + "/target";
    fs::create_directory(target);
    const std::string link = dir.path() + "/link";
    fs::create_directory_symlink(target, link);
    const std::string file = dir.path() + "/file";
    std::ofstream(file) << "not a folder\n";
    for (const auto choice : {TempFolderChoice::Default, TempFolderChoice::Given}) {
        EXPECT_EQ(prepareTempFolder(link, choice), "it is a link");
        EXPECT_EQ(prepareTempFolder(file, choice), "it is not a folder");
    }
    ConsoleLines console;
    EXPECT_EQ(usableTempFolder(link, TempFolderChoice::Default, console), "");
    EXPECT_EQ(usableTempFolder(target, TempFolderChoice::Default, console), target);
    ASSERT_EQ(console.lines.size(), 1u);
    EXPECT_EQ(console.lines[0], link +
                                    ": not used for temporary files (it is a link); the profile "
                                    "picture is not kept this run");
}

TEST(TempFolder, AFolderOfAnotherUserIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "making a folder of another user needs root";
    TempDir dir;
    const std::string theirs = dir.path() + "/theirs";
    fs::create_directory(theirs);
    ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
    EXPECT_EQ(prepareTempFolder(theirs, TempFolderChoice::Default), "it belongs to another user");
    EXPECT_EQ(prepareTempFolder(theirs, TempFolderChoice::Given), "it belongs to another user");
}

// The program with no --temp-dir: its folder under $XDG_RUNTIME_DIR, made for the user alone,
// or, where that one is a link, none, said once.
TEST(TempFolder, TheProgramsDefaultFolder) {
    const std::string app = std::string(LUMAVOC_BINARY_DIR) + "/lumavoc";
    TempDir runtime;
    TempDir data;
    const std::string command =
        "printf 'wait 10\\n' | XDG_RUNTIME_DIR=" + shellQuoted(runtime.path()) + " " +
        shellQuoted(app) + " --script - --mute --data-dir " + shellQuoted(data.path());
    auto r = runCommand(command);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("temporary"), std::string::npos) << r.out;
    EXPECT_EQ(rightsOf(runtime.path() + "/lumavoc"), 0700);

    fs::remove(runtime.path() + "/lumavoc");
    fs::create_directory_symlink(data.path(), runtime.path() + "/lumavoc");
    r = runCommand(command);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("/lumavoc: not used for temporary files (it is a link)"),
              std::string::npos)
        << r.out;
}

}  // namespace
}  // namespace lv::test
