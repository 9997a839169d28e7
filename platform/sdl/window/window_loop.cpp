/*
 * Drives the app from one thread: run() sleeps until an event or a deadline, handles the event
 * that woke it, then calls step() for the rest of the pass. step() releases held touches, drains
 * the event queue, runs posted work and advances the engine's clock before it decides whether to
 * draw. Changes that need showing set dirty_, which wantsFrame() combines with motion and
 * visibility. Touches pass from the input mapper through touch(), which may queue them, to
 * deliver(), which gives them to the alert or the app.
 */
#include "platform/sdl/window/window_loop.h"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <utility>

#include "platform/common/alert_panel.h"
#include "platform/common/frame_pacing.h"
#include "platform/engine/engine.h"
#include "platform/sdl/renderer/alert_painter.h"
#include "platform/sdl/renderer/frame_renderer.h"
#include "platform/sdl/window/app_window.h"
#include "platform/services/console.h"
#include "platform/services/frame_stats.h"

namespace lv {

namespace {

// Prefetched pictures are made textures between frames for at most this long per pass, so
// that the uploads of a whole room never add up to a hitch of their own.
constexpr double kUploadBudgetMs = 8;

constexpr double kMaxTouchHoldMs = 5000;

const char* phaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Cancelled:
            return "cancelled";
    }
    return "?";
}

}  // namespace

WindowLoop::WindowLoop(Engine& engine, AppWindow& window, FrameRenderer& renderer,
                       AlertPanel& alerts, Console& console, Console* touchLog)
    : engine_(engine),
      window_(window),
      renderer_(renderer),
      alerts_(alerts),
      console_(console),
      touchLog_(touchLog),
      wakeEvent_(SDL_RegisterEvents(1)),
      startTicks_(SDL_GetPerformanceCounter()),
      lastFrame_(-kFrameMs) {
    // Work posted from another thread wakes the loop from its sleep through an event of its own.
    const std::uint32_t wake = wakeEvent_;
    // SDL returns this value when it has no event numbers left; no wake is installed then.
    if (wake != static_cast<std::uint32_t>(-1)) {
        // Captures only the event number, so a call from another thread touches none of the loop's
        // state.
        auto push = [wake] {
            SDL_Event e{};
            e.type = wake;
            SDL_PushEvent(&e);
        };
        engine_.setWake(push);
        // A decoded picture wakes the loop too, to be made a texture before it is drawn.
        renderer_.setOnPrefetched(push);
    }
    renderer_.setPixelScale(window_.pixelStretch().minScale(), window_.pixelStretch().maxScale());
}

WindowLoop::~WindowLoop() {
    engine_.setWake(nullptr);
}

double WindowLoop::now() const {
    // Counted from construction and turned into milliseconds: 5,000,000 ticks at 10,000,000 per
    // second are 500 ms.
    const auto ticks = SDL_GetPerformanceCounter() - startTicks_;
    return static_cast<double>(ticks) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

void WindowLoop::run() {
    for (;;) {
        PacingState pace{now(), lastFrame_, wantsFrame(), engine_.timeline().nextDue()};
        // No value means sleeping until an event comes, a positive one sleeping at most that long,
        // and 0 not waiting at all: step() then polls the queue itself. Waiting uploads force 0 so
        // that they go on without a pause.
        const auto timeout = uploadsWaiting_ ? std::optional<int>(0) : waitTimeoutMs(pace);
        SDL_Event event;
        const int got = !timeout       ? SDL_WaitEvent(&event)
                        : *timeout > 0 ? SDL_WaitEventTimeout(&event, *timeout)
                                       : 0;
        // Taken after the sleep, so that the time asleep does not count as work in the frame's
        // statistics.
        passBegan_ = now();
        if (got && !handle(event)) return;
        if (!step()) return;
    }
}

bool WindowLoop::moving() {
    return engine_.timeline().animating() || engine_.scenes().fading();
}

bool WindowLoop::wantsFrame() {
    // Hidden, the loop sleeps until the next timer or event; it draws again once shown.
    return shown_ && (dirty_ || moving());
}

bool WindowLoop::step() {
    const double passBegan = std::exchange(passBegan_, std::nullopt).value_or(now());
    // Held touches go out before new events are polled, which keeps them in the order they were
    // made.
    if (!heldTouches_.empty() && !holding()) {
        auto held = std::exchange(heldTouches_, {});
        for (const TouchEvent& t : held) deliver(t);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (!handle(event) || leaving_) return false;
    }
    if (engine_.hasPosted()) {
        engine_.runPosted();
        dirty_ = true;
    }
    const double t = now();
    // Checked before advancing the clock, since a timer that has run is no longer the next one
    // due.
    if (auto due = engine_.timeline().nextDue(); due && *due <= t) dirty_ = true;
    engine_.advanceTo(t);
    // Both follow the clock, whose timers may change the alert or the shape, and come before
    // pacing, as both may ask for a frame.
    followAlert();
    followShape();

    const bool stillMoving = moving();
    const PacingState pace{t, lastFrame_, wantsFrame(), engine_.timeline().nextDue()};
    const bool drawing = frameDue(pace);
    double renderMs = 0;
    double presented = 0;
    double presentedAt = 0;
    if (drawing) {
        const double drawBegan = now();
        draw();
        presented = now();
        if (stats_) presentedAt = monotonicMs();
        renderMs = presented - drawBegan;
        lastFrame_ = frameBase(lastFrame_, t);
        // One more frame after the motion stops, to show where it came to rest.
        dirty_ = stillMoving;
        // Emptied before the call, so that it runs only once.
        if (onFirstFrame_) std::exchange(onFirstFrame_, nullptr)();
        if (onFrameDrawn_) onFrameDrawn_();
    }
    uploadsWaiting_ = renderer_.uploadPrefetched(kUploadBudgetMs);
    if (drawing && stats_) recordFrame(passBegan, renderMs, presented, presentedAt);
    return !leaving_;
}

void WindowLoop::recordFrame(double passBegan, double renderMs, double presented,
                             double presentedAt) {
    // The uploads after the frame count as its work: they are what the next frame waits on.
    const double work = now() - passBegan - renderMs;
    // The first frame has no predecessor, so its interval is 0.
    const double interval = lastPresented_ ? presented - *lastPresented_ : 0;
    lastPresented_ = presented;
    stats_->frame({work, renderMs, interval, presentedAt});
}

bool WindowLoop::handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) return false;
    if (e.type == SDL_WINDOWEVENT) {
        windowEvent(e.window.event);
        return true;
    }
    if (e.type == SDL_KEYDOWN) {
        // An alert answers Return and Escape; Alt+Enter and F11 still switch full screen.
        const SDL_Keycode k = e.key.keysym.sym;
        const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        if (alerts_.shown() && !alt &&
            (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_ESCAPE)) {
            alerts_.dismiss();
            followAlert();
            return true;
        }
        return key(e);
    }
    if (e.type == SDL_RENDER_DEVICE_RESET) {
        // After a device reset, SDL's textures have to be created again.
        renderer_.forgetTextures();
        dirty_ = true;
        return true;
    }
    if (auto t = input_.map(e, window_.windowStretch())) touch(*t);
    return true;
}

void WindowLoop::followShape() {
    if (engine_.keepsShape() == window_.keepsShape()) return;
    window_.setKeepShape(engine_.keepsShape());
    // Read after setKeepShape(), which has just measured the stretch again.
    renderer_.setPixelScale(window_.pixelStretch().minScale(), window_.pixelStretch().maxScale());
    dirty_ = true;
}

void WindowLoop::followAlert() {
    if (alerts_.revision() != alertRevision_) {
        alertRevision_ = alerts_.revision();
        dirty_ = true;
    }
    if (alerts_.shown() && appTouchDown_) {
        // Cleared before the engine is told, so that one touch is cancelled only once.
        appTouchDown_ = false;
        engine_.touch(TouchPhase::Cancelled, lastTouch_);
    }
}

bool WindowLoop::holding() const {
    if (!holdTouches_ || !holdTouches_()) return false;
    // The limit runs from the first touch held: one queued at 2000 ms stops the holding at 7000
    // ms. With an empty queue holdingSince_ is out of date and is not consulted.
    return heldTouches_.empty() || now() - holdingSince_ < kMaxTouchHoldMs;
}

void WindowLoop::touch(const TouchEvent& t) {
    // While older touches are queued a new one joins them even if the hold is over; delivered
    // directly, it would overtake them.
    if (!heldTouches_.empty() || holding()) {
        if (heldTouches_.empty()) holdingSince_ = now();
        heldTouches_.push_back(t);
        return;
    }
    deliver(t);
}

void WindowLoop::deliver(const TouchEvent& t) {
    // The clock is brought up to date first, so that what the touch starts starts now.
    engine_.advanceTo(now());
    // Advancing the clock may have raised an alert, which then takes this touch instead of the
    // app.
    followAlert();
    if (alerts_.shown()) {
        alerts_.touch(t.phase, t.at);
        followAlert();
        return;
    }
    // Only touches meant for the app get this far, so a later cancellation is placed where the app
    // last saw the touch.
    lastTouch_ = t.at;
    appTouchDown_ = t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved;
    if (touchLog_) {
        char line[96];
        std::snprintf(line, sizeof line, "touch %s %.2f %.2f", phaseName(t.phase), t.at.x, t.at.y);
        touchLog_->print(line);
    }
    engine_.touch(t.phase, t.at);
    dirty_ = true;
    // The touch itself may have raised an alert.
    followAlert();
}

void WindowLoop::windowEvent(std::uint8_t event) {
    switch (event) {
        case SDL_WINDOWEVENT_CLOSE:
            // Outside a kiosk the quit that SDL sends after it ends the app.
            if (kiosk_) askToLeave();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window_.refresh();
            renderer_.setPixelScale(window_.pixelStretch().minScale(),
                                    window_.pixelStretch().maxScale());
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Sent through touch() like other input, so that it queues behind touches still held.
            if (auto cancelled = input_.cancel(lastTouch_)) touch(*cancelled);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            setShown(false);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
            setShown(true);
            break;
        default:
            break;
    }
    dirty_ = true;
}

void WindowLoop::setShown(bool shown) {
    // Several window events can report the same state; only a real change is announced.
    if (shown == shown_) return;
    shown_ = shown;
    console_.print(shown ? "window shown: music and drawing resume"
                         : "window hidden: music paused, nothing drawn");
    if (shown && touchLog_) {
        touchLog_->print("frames while hidden " + std::to_string(framesWhileHidden_));
    }
    framesWhileHidden_ = 0;
    if (onShown) onShown(shown);
}

bool WindowLoop::key(const SDL_Event& e) {
    // A key kept down would otherwise switch the screen back and forth.
    if (e.key.repeat) return true;
    const SDL_Keycode k = e.key.keysym.sym;
    const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
    const bool full = window_.screen() == Screen::Full;
    if (kiosk_) {
        if (k == SDLK_ESCAPE) askToLeave();
        // The other keys end here in a kiosk, so F11 and Alt+Enter cannot leave full screen.
        return true;
    }
    if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
        switchScreen(full ? Screen::Windowed : Screen::Full);
    } else if (k == SDLK_ESCAPE && full) {
        switchScreen(Screen::Windowed);
    }
    return true;
}

void WindowLoop::switchScreen(Screen next) {
    std::string error;
    if (!window_.setScreen(next, error)) {
        console_.print("full screen cannot be switched: " + error);
        return;
    }
    console_.print(next == Screen::Full ? "full screen on" : "full screen off");
    // The size event that follows brings the stretch up to date; until then the old one holds.
    dirty_ = true;
    if (onScreenSwitched) onScreenSwitched(next);
}

void WindowLoop::askToLeave() {
    dirty_ = true;
    // With nobody to ask, the wish is granted at once.
    if (!engine_.onLeaveAsked) {
        leaving_ = true;
        return;
    }
    console_.print("kiosk: leaving waits for the grown-ups' answer");
    // The answer may come in a later pass; step() returns false once it sees the flag. The
    // callback holds this loop, so it must not be called after the loop is gone.
    engine_.onLeaveAsked([this] { leaving_ = true; });
}

void WindowLoop::draw() {
    if (!shown_) ++framesWhileHidden_;
    renderer_.drawFrame(engine_);
    // Drawn after the scene, so that the alert lies over it.
    drawAlert(window_.renderer(), renderer_, alerts_);
    window_.present();
}

}  // namespace lv
