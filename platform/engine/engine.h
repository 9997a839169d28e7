#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/node.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/timeline.h"

namespace lv {

// The engine a backend drives: the clock, the scenes, a layer above all scenes, the colour
// behind them, and touch dispatch. A backend feeds it time and touches and draws drawList().
class Engine {
  public:
    Engine();

    Timeline& timeline() { return timeline_; }
    SceneManager& scenes() { return scenes_; }
    // Lies above every scene (the ad banner of the desktop build).
    GroupNode& overlay() { return *overlay_; }

    Color background() const { return background_; }
    void setBackground(Color c) { background_ = c; }
    // How a backend lays the canvas on a screen of another shape: stretched over it on each
    // axis (the default), or fitted inside it whole, the background colour around it.
    bool keepsShape() const { return keepShape_; }
    void setKeepShape(bool keep) { keepShape_ = keep; }

    // Touches in canvas points. A touch goes front to back to the elements under it until one
    // claims it; a button claims at Began and keeps the touch's focus until it ends.
    void touch(TouchPhase phase, Point at);

    // Every element of the current scene's view and of the overlay, flattened, back to front.
    std::vector<Node*> drawList() const;
    static void flatten(const GroupNode& group, std::vector<Node*>& out);

    // Work handed in from other threads (network completions) runs on the event thread when
    // the backend calls runPosted().
    void post(std::function<void()> fn);
    void runPosted();
    bool hasPosted();
    // Lets a sleeping backend know there is work: post() calls it on the posting thread. Once
    // setWake() has returned, the wake it replaced is never called again, so a backend may
    // clear it and go while other threads still post.
    void setWake(std::function<void()> wake);

    void advanceTo(double t);

    // A picture the app will draw soon: a backend that decodes pictures may start on it now,
    // so that its first frame does not wait. Without a backend hook it does nothing.
    void prefetch(const std::string& assetPath);
    std::function<void(const std::string& assetPath)> onPrefetch;

    // A scene a tap on what is shown now can open: a backend that fetches assets on demand
    // (the browser) may start on that scene's now, so that they are there before the tap.
    void expectScene(const std::string& sceneName);
    std::function<void(const std::string& sceneName)> onExpectScene;

    // Set by the app: a backend that must not end the app at once (a kiosk) hands it the wish
    // to leave, with what ends the app, and the app decides when to call that. Unset, the
    // backend leaves at once.
    std::function<void(std::function<void()> leave)> onLeaveAsked;

  private:
    void settle();
    bool deliver(Node& node, const TouchEvent& ev);

    Timeline timeline_;
    SceneManager scenes_;
    std::shared_ptr<GroupNode> overlay_ = std::make_shared<GroupNode>();
    Color background_{0, 0, 0, 255};
    bool keepShape_ = false;
    std::weak_ptr<Node> focus_;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    // Held while the wake runs, so that a wake being replaced is not still running elsewhere.
    std::mutex wakeMutex_;
    std::function<void()> wake_;
};

}  // namespace lv
