#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "platform/sdl/window/app_window.h"
#include "platform/sdl/window/input_mapper.h"

union SDL_Event;

namespace lv {

class AlertPanel;
class Console;
class Engine;
class FrameRenderer;
class FrameStats;

// The event thread of the window: input, work posted from other threads, the clock and the
// frames. It sleeps in SDL until the next frame, the next timer or the next event, so an app
// at rest takes no processor time. While the window is minimised or hidden nothing is drawn:
// it wakes only for timers and events. While an alert is shown, touches and the keys Return and
// Escape go to the alert and none to the app.
//
// Keys: F11 and Alt+Enter switch full screen on and off, Escape leaves it. In a kiosk the
// window stays in full screen: Escape and the window's close button hand the wish to leave to
// the app (Engine::onLeaveAsked), which ends the loop once a grown-up has let it.
class WindowLoop {
  public:
    // `console`: where the loop's own diagnostics go. `touchLog`: where each touch handed to the
    // app is told in canvas points, and how many frames were drawn while the window was hidden,
    // for tests; null for none.
    WindowLoop(Engine& engine, AppWindow& window, FrameRenderer& renderer, AlertPanel& alerts,
               Console& console, Console* touchLog);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Runs until the window is closed or the process is asked to quit.
    void run();
    // One pass without sleeping: the events waiting, posted work, the clock, a frame when one
    // is due, a few prefetched pictures. False at quit. The browser, which owns the sleeping,
    // calls this once per display frame.
    bool step();
    // Called once, after the first frame has been presented.
    void setOnFirstFrame(std::function<void()> fn) { onFirstFrame_ = std::move(fn); }
    // Called after every frame presented, the first one too (after setOnFirstFrame's).
    void setOnFrameDrawn(std::function<void()> fn) { onFrameDrawn_ = std::move(fn); }
    // Where each frame's times go; null for nowhere.
    void setStats(FrameStats* stats) { stats_ = stats; }
    // While this says so, touches wait, in order, instead of reaching the app (the browser
    // holds them while the assets a tap may open are still on their way); never longer than
    // kMaxTouchHoldMs, so that a slow network never leaves the app deaf.
    void setHoldTouches(std::function<bool()> fn) { holdTouches_ = std::move(fn); }

    // Kiosk mode, for a family computer; the window is in full screen already. The close
    // button only asks where SDL is told not to quit on the last window's close
    // (SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE); a quit from the system still ends the app.
    void setKiosk(bool kiosk) { kiosk_ = kiosk; }

    // Called with false when the window is minimised or hidden, with true when it is back.
    std::function<void(bool shown)> onShown;
    // Called after each switch of full screen the user made.
    std::function<void(Screen screen)> onScreenSwitched;

  private:
    double now() const;
    bool moving();
    bool wantsFrame();
    // False at quit.
    bool handle(const SDL_Event& event);
    void touch(const TouchEvent& touch);
    // Takes a touch the app holds away from it once an alert has come up over it, and asks for
    // a frame whenever the alert changes.
    void followAlert();
    // Lays the canvas on the window as the app wants it now: stretched or kept in shape.
    void followShape();
    void deliver(const TouchEvent& touch);
    bool holding() const;
    void draw();
    void windowEvent(std::uint8_t event);
    bool key(const SDL_Event& event);
    void setShown(bool shown);
    void switchScreen(Screen next);
    void askToLeave();
    void recordFrame(double passBegan, double renderMs, double presented, double presentedAt);

    Engine& engine_;
    AppWindow& window_;
    FrameRenderer& renderer_;
    AlertPanel& alerts_;
    Console& console_;
    Console* touchLog_;
    InputMapper input_;
    std::uint32_t wakeEvent_;
    std::uint64_t startTicks_;
    Point lastTouch_;
    bool appTouchDown_ = false;  // a touch handed to the app has begun and not ended
    std::uint64_t alertRevision_ = 0;
    bool dirty_ = true;
    bool kiosk_ = false;
    bool leaving_ = false;  // the app has let a kiosk end
    bool shown_ = true;
    int framesWhileHidden_ = 0;
    double lastFrame_;
    bool uploadsWaiting_ = false;
    std::function<void()> onFirstFrame_;
    std::function<void()> onFrameDrawn_;
    std::function<bool()> holdTouches_;
    std::deque<TouchEvent> heldTouches_;
    double holdingSince_ = 0;
    FrameStats* stats_ = nullptr;
    std::optional<double> passBegan_;  // when run() woke for the pass under way
    std::optional<double> lastPresented_;
};

}  // namespace lv
