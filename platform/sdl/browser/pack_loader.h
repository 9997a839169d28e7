#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lv {

class BrowserPictures;
class Console;
class Engine;

// Fetches the asset packs of the page in the background and unpacks them into the asset
// folder: each pack once, at the page's one pixel density. A fetch that fails, or brings a pack
// that fails its check, is tried once more, from the server past every cache; then the pack is
// told as missing on the console and the app goes on without it, as it does for any missing
// file. Results reach the app through Engine::post. A pack counts as here once the browser has
// decoded its pictures too, so that a room opened from it draws them in its first frame.
class PackLoader {
  public:
    PackLoader(Engine& engine, Console& console, BrowserPictures& pictures, std::string assetsRoot,
               int density);
    ~PackLoader();
    PackLoader(const PackLoader&) = delete;
    PackLoader& operator=(const PackLoader&) = delete;

    // The pack holding a scene's assets: a room's is named after it, like its folder.
    static std::string packOfScene(const std::string& sceneName);

    enum class Need {
        BeforeTap,   // a tap may open what it holds: taps wait for it (see busy())
        Background,  // wanted soon, but nothing waits for it
    };
    // Starts fetching the pack unless it is here, on its way or given up. Until
    // startFetching() the pack only waits its turn: nothing competes with the first frame.
    // A pack for the background also waits while one that taps wait for is on its way.
    void fetch(const std::string& pack, Need need);
    void startFetching();
    // Unpacks a pack the page fetched before the app started, from the file it left; a file
    // that is missing or bad sends the pack to fetch() instead.
    void unpackFile(const std::string& pack, const std::string& file);
    // True while a pack that taps wait for is on its way or its pictures are being decoded.
    bool busy() const;
    // Once per display frame: packs whose pictures have been decoded arrive.
    void poll();
    // Runs on the event thread after each pack has arrived, with the paths of its files in the
    // asset folder.
    using Arrived = std::function<void(const std::string& pack, const std::vector<std::string>&)>;
    void setOnArrived(Arrived fn);

    // The asset path a packed file stands for: "@2x" variants stand for their plain picture.
    static std::string assetPathOf(const std::string& packedPath);

    struct Core;

  private:
    std::shared_ptr<Core> core_;
};

}  // namespace lv
