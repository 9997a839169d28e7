/*
 * Runs ldd on the built program and on lumavoc-net.so and searches both listings for library names
 * as plain substrings.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/desktop/command.h"

namespace lv::test {
namespace {

// The program starts without the network libraries; only the module links them.
TEST(NetModuleLinks, TheProgramLinksNoNetworkLibraryAndTheModuleDoes) {
    const auto program = runCommand("ldd " + shellQuoted(LUMAVOC_BINARY_DIR "/lumavoc"));
    const auto module = runCommand("ldd " + shellQuoted(LUMAVOC_BINARY_DIR "/lumavoc-net.so"));
    ASSERT_EQ(program.status, 0) << program.err;
    ASSERT_EQ(module.status, 0) << module.err;
    for (const char* library : {"libcurl", "libssl", "libcrypto", "libcpp-httplib"}) {
        SCOPED_TRACE(library);
        EXPECT_EQ(program.out.find(library), std::string::npos) << program.out;
    }
    // Keeps the loop above from passing for the wrong reason: if the listings held no recognisable
    // names, this would fail.
    EXPECT_NE(module.out.find("libcurl"), std::string::npos) << module.out;
}

}  // namespace
}  // namespace lv::test
