#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace lv {

class Console;
class Engine;

// Fetches the asset packs of the page in the background and unpacks them into the asset
// folder: each pack once, at the page's one pixel density. A fetch that fails is tried once
// more; then the pack is told as missing on the console and the app goes on without it, as it
// does for any missing file. Results reach the app through Engine::post.
class PackLoader {
  public:
    PackLoader(Engine& engine, Console& console, std::string assetsRoot, int density);
    ~PackLoader();
    PackLoader(const PackLoader&) = delete;
    PackLoader& operator=(const PackLoader&) = delete;

    // The pack holding a scene's assets: a room's is named after it, like its folder.
    static std::string packOfScene(const std::string& sceneName);

    enum class Need {
        BeforeTap,   // a tap may open what it holds: taps wait for it (see busy())
        Background,  // wanted soon, but nothing waits for it
    };
    // Starts fetching the pack unless it is here, on its way or given up.
    void fetch(const std::string& pack, Need need);
    // Unpacks a pack the page fetched before the app started, from the file it left; a file
    // that is missing or bad sends the pack to fetch() instead.
    void unpackFile(const std::string& pack, const std::string& file);
    // True while a pack that taps wait for is on its way.
    bool busy() const;
    // Runs on the event thread after each pack has been unpacked.
    void setOnArrived(std::function<void(const std::string& pack)> fn);

    struct Core;

  private:
    std::shared_ptr<Core> core_;
};

}  // namespace lv
