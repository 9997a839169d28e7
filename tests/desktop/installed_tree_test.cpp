// The app as a user installs it: `cmake --install --strip` into a fresh prefix, run from
// elsewhere, with the files the desktop needs to list it. The Debian package is checked in a
// fresh system by tests/package/fresh-install.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/desktop/deferred_network.h"
#include "tests/desktop/command.h"
#include "tests/sdl/child_process.h"
#include "tests/support/test_app.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;

// Installs the built app once into a temporary prefix and checks the result from several sides.
// The fixture runs the install and keeps its outcome, and each test reaches the tree through one
// path helper. The tests look at the file list, run the program with its data kept outside the
// prefix, run a lone copy of the binary, and pass the desktop files through their validators.
// Since the tree is shared, a test that needs it altered works on a copy.
constexpr const char* kId = "com.quorvix.Lumavoc";

// GoogleTest makes a new fixture object for each test, so the install's state is static to outlive
// them.
class InstalledTree : public ::testing::Test {
  protected:
    // Runs once before the suite's first test. A failed install is only recorded here; SetUp then
    // reports it in each test.
    static void SetUpTestSuite() {
        prefix_ = new TempDir;
        const auto r = runCommand(shellQuoted(LUMAVOC_CMAKE_COMMAND) + " --install " +
                                  shellQuoted(LUMAVOC_BINARY_DIR) + " --strip --prefix " +
                                  shellQuoted(prefix_->path()));
        installed_ = r.status == 0;
        // Both streams are kept, as the cause may be in either.
        if (!installed_) installError_ = new std::string(r.out + r.err);
    }
    // The pointers go back to null so that a repeated run of the suite in one process starts
    // afresh; deleting a null installError_ after a good install does nothing.
    static void TearDownTestSuite() {
        delete prefix_;
        delete installError_;
        prefix_ = nullptr;
        installError_ = nullptr;
    }
    // A fatal failure in SetUp keeps GoogleTest from running the test's body, so no test works on
    // a half-installed tree.
    void SetUp() override { ASSERT_TRUE(installed_) << (installError_ ? *installError_ : ""); }
    // `path` must be relative: joined to an absolute one, fs::path would drop the prefix.
    static fs::path in(const std::string& path) { return fs::path(prefix_->path()) / path; }

    static TempDir* prefix_;
    static bool installed_;
    static std::string* installError_;
};

TempDir* InstalledTree::prefix_ = nullptr;
bool InstalledTree::installed_ = false;
std::string* InstalledTree::installError_ = nullptr;

TEST_F(InstalledTree, HoldsTheProgramItsAssetsAndTheDesktopFiles) {
    const std::string id = kId;
    const std::string files[] = {
        "bin/lumavoc",
        "share/lumavoc/bgmusic.mp3",
        "share/lumavoc/appIcon.png",
        "share/lumavoc/Living Hall/data.xml",
        "share/lumavoc/quiz/quiz.xml",
        "share/applications/" + id + ".desktop",
        "share/metainfo/" + id + ".metainfo.xml",
        "share/icons/hicolor/48x48/apps/" + id + ".png",
        "share/icons/hicolor/128x128/apps/" + id + ".png",
        "share/icons/hicolor/256x256/apps/" + id + ".png",
        "share/icons/hicolor/scalable/apps/" + id + ".svg",
        "share/man/man6/lumavoc.6",
    };
    // False for a missing path and for a folder alike; EXPECT lets one run name every missing
    // file.
    for (const auto& f : files) EXPECT_TRUE(fs::is_regular_file(in(f))) << f;
    // Installed as the README says, the program holds no debugging information.
    if (onPath("file")) {
        // The comma matters below: a program with its symbols is described as ", not stripped",
        // which does not contain ", stripped".
        const auto kind = runCommand("file -b " + shellQuoted(in("bin/lumavoc").string()));
        EXPECT_NE(kind.out.find(", stripped"), std::string::npos) << kind.out;
    }
    EXPECT_FALSE(fs::exists(in("bin/assets"))) << "the build tree's link is not installed";
    // The network module lies where the installed program looks for it first.
    const auto modules = netModuleCandidates(in("bin").string());
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_FALSE(modules.empty());
    EXPECT_TRUE(fs::is_regular_file(modules.front())) << modules.front();
}

TEST_F(InstalledTree, RunsFromAnotherFolderOnItsOwnAssets) {
    TempDir data;
    TempDir elsewhere;
    const std::string shot = elsewhere.path() + "/menu.png";
    // The pipeline runs only after the cd succeeds, and its status is that of the app, its last
    // command.
    const auto r =
        runCommand("cd " + shellQuoted(elsewhere.path()) + " && printf 'wait 1000\\nshot " + shot +
                   "\\ndump\\n' | " + shellQuoted(in("bin/lumavoc").string()) +
                   " --script - --data-dir " + shellQuoted(data.path()));
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("\"scene\":\"menu\""), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("cannot"), std::string::npos) << "every picture drawn:\n" << r.out;
    EXPECT_TRUE(fs::is_regular_file(shot));
    EXPECT_TRUE(fs::is_regular_file(fs::path(data.path()) / "data.db"));
}

TEST_F(InstalledTree, WithItsAssetsGoneItSaysSoRatherThanUsingTheSources) {
    // A copy of the installed tree without share/lumavoc: nothing compiled in may lead the
    // program back to the source folder.
    TempDir copy;
    // copy_file makes no parent folders, so bin has to exist first.
    fs::create_directories(fs::path(copy.path()) / "bin");
    fs::copy_file(in("bin/lumavoc"), fs::path(copy.path()) / "bin/lumavoc");
    // The empty input ends the script at once, should the program start after all.
    const auto r = runCommand("cd / && " + shellQuoted(copy.path() + "/bin/lumavoc") +
                              " --script - </dev/null");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("cannot find the app's assets"), std::string::npos) << r.err;
    // The message must name the folder looked for beside the copy's own bin, which shows that the
    // path follows the program.
    EXPECT_NE(r.err.find(copy.path() + "/share/lumavoc"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST_F(InstalledTree, DesktopEntryAndMetainfoValidate) {
    // Both tools are needed, so one missing skips the whole test, including the text checks
    // further down.
    if (!onPath("desktop-file-validate") || !onPath("appstreamcli")) {
        GTEST_SKIP() << "desktop-file-utils and appstream are needed (scripts/install-deps)";
    }
    const std::string id = kId;
    const auto desktop =
        runCommand("desktop-file-validate " +
                   shellQuoted(in("share/applications/" + id + ".desktop").string()));
    EXPECT_EQ(desktop.status, 0) << desktop.out << desktop.err;
    EXPECT_EQ(desktop.out.find("error"), std::string::npos) << desktop.out;
    const auto meta =
        runCommand("appstreamcli validate --no-net " +
                   shellQuoted(in("share/metainfo/" + id + ".metainfo.xml").string()));
    EXPECT_EQ(meta.status, 0) << meta.out << meta.err;

    std::ifstream entry(in("share/applications/" + id + ".desktop"));
    std::stringstream text;
    text << entry.rdbuf();
    // The leading newline ties the key to the start of a line, so a longer key ending in the same
    // word cannot match.
    EXPECT_NE(text.str().find("\nCategories=Education;Game;KidsGame;"), std::string::npos);
    // The languages the app speaks, also in the menus that list it.
    for (const char* key : {"GenericName[ms]=", "GenericName[zh_CN]=", "Comment[ms]=",
                            "Comment[zh_CN]=", "Keywords[ms]=", "Keywords[zh_CN]="}) {
        EXPECT_NE(text.str().find(std::string("\n") + key), std::string::npos) << key;
    }
    std::ifstream metainfo(in("share/metainfo/" + id + ".metainfo.xml"));
    std::stringstream meta_text;
    // A file that could not be opened leaves the text empty, and every search below then fails.
    meta_text << metainfo.rdbuf();
    for (const char* part :
         {"<summary xml:lang=\"ms\">", "<summary xml:lang=\"zh_CN\">", "<p xml:lang=\"ms\">",
          "<p xml:lang=\"zh_CN\">", "<category>Game</category>", "<category>KidsGame</category>",
          "<control>touch</control>", "<display_length compare=\"ge\">"}) {
        EXPECT_NE(meta_text.str().find(part), std::string::npos) << part;
    }
    // Newlines on both sides make this the whole value: the bare id, without the extension the
    // installed icons carry.
    EXPECT_NE(text.str().find("\nIcon=" + id + "\n"), std::string::npos);
    // Open at the end, so arguments may follow the program's name.
    EXPECT_NE(text.str().find("\nExec=lumavoc"), std::string::npos);
}

}  // namespace
}  // namespace lv::test
