#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/ad_banner.h"
#include "platform/services/asset_path.h"
#include "platform/services/console.h"
#include "platform/services/downloader.h"
#include "platform/services/facebook.h"
#include "platform/services/find_watcher.h"
#include "platform/services/gate_watcher.h"
#include "platform/services/random.h"
#include "platform/services/settings.h"
#include "platform/services/sound.h"
#include "platform/services/system.h"
#include "platform/services/text_metrics.h"
#include "platform/services/write_queue.h"

namespace lv {

class Engine;

// Everything the product may ask of the platform, handed to the app by the backend.
struct Services {
    Engine& engine;
    Sound& sound;
    System& system;
    Console& console;
    FacebookClient& facebook;
    Downloader& downloader;
    AdBanner& ads;
    Random& random;
    TextMetrics& text;
    Settings settings;
    std::string assetsRoot;
    GateWatcher* gates = nullptr;  // none: nobody watches the parental gates
    FindWatcher* finds = nullptr;  // none: nobody watches the listening game
    // --mute: music and sounds are off for this run, whatever the stored choices say.
    bool mutedForRun = false;
    // Where the progress file is written; none: on the event thread, each change as it is made
    // (the script driver, whose output keeps the order of the writes, and the browser).
    WriteQueue* progressWrites = nullptr;
    // True while the backend cannot keep the progress (the browser refuses its storage), so
    // that the parent area can say so; none: the store itself is all there is to ask.
    std::function<bool()> progressNotSaved;

    // The file behind an asset path ("Living Hall/sofa.png"); nothing when the path, which may
    // come from a data file, would lead out of the asset root.
    std::optional<std::string> asset(const std::string& path) const {
        return assetFile(assetsRoot, path);
    }
};

}  // namespace lv
