// The include check that runs before each layer links, given the dependency output of one
// object as the compiler writes it, with the rules the build wrote for the real layers.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/desktop/command.h"
#include "tests/support/test_app.h"

namespace lv::test {
namespace {

struct IncludeCase {
    const char* target;   // the layer's target in this build
    const char* source;   // the source file, from the repository root
    std::string header;   // one header its object included, as the dependency output names it
    const char* message;  // the line the check prints; empty when the header is allowed
};

// Headers of the repository are named as the compiler found them: through the folder of links
// that the including target sees.
std::string throughLinks(const std::string& target, const std::string& header) {
    if (header.front() == '/') return header;
    return std::string(LUMAVOC_BINARY_DIR) + "/layers/" + target + "/" + header;
}

CommandResult checkOneObject(const IncludeCase& c, const TempDir& dir) {
    const std::string object = dir.path() + "/object.cpp.o";
    std::ofstream(object + ".d")
        << "CMakeFiles/x.dir/object.cpp.o: \\\n " << LUMAVOC_SOURCE_DIR << "/" << c.source
        << " /usr/include/stdc-predef.h \\\n /usr/include/c++/12/vector \\\n "
        << throughLinks(c.target, c.header) << "\n";
    std::ofstream(dir.path() + "/objects") << object << "\n";
    return runCommand(
        shellQuoted(LUMAVOC_CMAKE_COMMAND) + " -DRULES=" +
        shellQuoted(std::string(LUMAVOC_BINARY_DIR) + "/layers/" + c.target + ".rules.cmake") +
        " -DOBJECTS=" + shellQuoted(dir.path() + "/objects") + " -P " +
        shellQuoted(std::string(LUMAVOC_SOURCE_DIR) + "/cmake/check_layer_includes.cmake"));
}

TEST(LayerWalls, EachLayerIncludesOnlyWhatItMayUse) {
    const IncludeCase cases[] = {
        // A scene reaches no library of the layers below and no store implementation.
        {"lumavoc_product", "scenes/menu/menu_scene.cpp", "/usr/include/sqlite3.h",
         "scenes/menu/menu_scene.cpp: includes <sqlite3.h> (SQLite), which only progress may "
         "use; the product layer may not"},
        {"lumavoc_product", "scenes/menu/menu_scene.cpp", "/usr/include/SDL2/SDL_rect.h",
         "scenes/menu/menu_scene.cpp: includes <SDL2/SDL_rect.h> (SDL2 and its image, mixer and "
         "ttf libraries), which only window may use; the product layer may not"},
        {"lumavoc_product", "scenes/rooms/room_scene.cpp",
         "/usr/include/x86_64-linux-gnu/curl/system.h",
         "scenes/rooms/room_scene.cpp: includes <curl/system.h> (libcurl), which only net may "
         "use; the product layer may not"},
        {"lumavoc_product", "scenes/rooms/room_scene.cpp", "/usr/include/openssl/md5.h",
         "scenes/rooms/room_scene.cpp: includes <openssl/md5.h> (OpenSSL), which only net may "
         "use; the product layer may not"},
        // Reached by a path of its own, past the folders the target sees.
        {"lumavoc_product", "scenes/quiz/quiz_scene.cpp",
         std::string(LUMAVOC_SOURCE_DIR) + "/scenes/quiz/../../platform/sdl/window/sdl_system.h",
         "scenes/quiz/quiz_scene.cpp: includes platform/sdl/window/sdl_system.h, which belongs to "
         "window; the product layer may not use it"},
        {"lumavoc_engine", "platform/engine/timeline.cpp", "/usr/include/SDL2/SDL_rect.h",
         "platform/engine/timeline.cpp: includes <SDL2/SDL_rect.h> (SDL2 and its image, mixer "
         "and ttf libraries), which only window may use; the engine layer may not"},
        {"lumavoc_engine", "platform/engine/timeline.cpp", "/usr/include/nlohmann/json.hpp",
         "platform/engine/timeline.cpp: includes <nlohmann/json.hpp> (nlohmann-json), which only "
         "services, headless, net, common, window, product may use; the engine layer may not"},
        // What the window backends share needs no SDL.
        {"lumavoc_common", "platform/common/fade_layers.cpp", "/usr/include/SDL2/SDL_rect.h",
         "platform/common/fade_layers.cpp: includes <SDL2/SDL_rect.h> (SDL2 and its image, "
         "mixer and ttf libraries), which only window may use; the common layer may not"},
        {"lumavoc_engine", "platform/engine/timeline.cpp", "progress/progress_store.h",
         "platform/engine/timeline.cpp: includes progress/progress_store.h, which belongs to "
         "progress; the engine layer may not use it"},
        // What each layer may use passes.
        {"lumavoc_product", "scenes/menu/menu_scene.cpp", "progress/progress_store.h", ""},
        {"lumavoc_product", "scenes/menu/menu_scene.cpp", "platform/engine/engine.h", ""},
        {"lumavoc_progress", "progress/sql_statement.cpp", "/usr/include/sqlite3.h", ""},
        {"lumavoc_net", "platform/net/http_fetch.cpp",
         "/usr/include/x86_64-linux-gnu/curl/system.h", ""},
        {"lumavoc_sdl", "platform/sdl/window/sdl_system.cpp", "/usr/include/SDL2/SDL_rect.h", ""},
        {"lumavoc_engine", "platform/engine/timeline.cpp", "/usr/include/pthread.h", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " " + c.header);
        const TempDir dir;
        const auto r = checkOneObject(c, dir);
        if (*c.message == '\0') {
            EXPECT_EQ(r.status, 0) << r.err;
        } else {
            EXPECT_NE(r.status, 0);
            EXPECT_NE(r.err.find(std::string(c.message) + "\n"), std::string::npos) << r.err;
        }
    }
}

}  // namespace
}  // namespace lv::test
