#include "platform/sdl/window_loop.h"

#include <SDL.h>

#include <cstdio>

#include "platform/engine/engine.h"
#include "platform/sdl/app_window.h"
#include "platform/sdl/frame_pacing.h"
#include "platform/sdl/frame_renderer.h"
#include "platform/services/console.h"

namespace lv {

namespace {

// Prefetched pictures are made textures between frames for at most this long per pass, so
// that the uploads of a whole room never add up to a hitch of their own.
constexpr double kUploadBudgetMs = 8;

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
                       Console* touchLog)
    : engine_(engine),
      window_(window),
      renderer_(renderer),
      touchLog_(touchLog),
      wakeEvent_(SDL_RegisterEvents(1)),
      startTicks_(SDL_GetPerformanceCounter()) {
    // Work posted from another thread wakes the loop from its sleep through an event of its own.
    const std::uint32_t wake = wakeEvent_;
    if (wake != static_cast<std::uint32_t>(-1)) {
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
    // The engine outlives the loop, and work posted later must not wake it.
    engine_.setWake(nullptr);
}

// Milliseconds since the loop was made. With a counter of 10,000,000 ticks a second, 25,000 ticks
// are 2.5 ms.
double WindowLoop::now() const {
    const auto ticks = SDL_GetPerformanceCounter() - startTicks_;
    return static_cast<double>(ticks) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

void WindowLoop::run() {
    double lastFrame = -kFrameMs;
    bool uploadsWaiting = false;
    for (;;) {
        auto moving = [this] {
            return engine_.timeline().animating() || engine_.scenes().fading();
        };
        PacingState pace{now(), lastFrame, dirty_ || moving(), engine_.timeline().nextDue()};
        const auto timeout = uploadsWaiting ? std::optional<int>(0) : waitTimeoutMs(pace);
        SDL_Event event;
        int got = !timeout       ? SDL_WaitEvent(&event)
                  : *timeout > 0 ? SDL_WaitEventTimeout(&event, *timeout)
                                 : SDL_PollEvent(&event);
        for (; got; got = SDL_PollEvent(&event)) {
            if (!handle(event)) return;
        }
        if (engine_.hasPosted()) {
            engine_.runPosted();
            dirty_ = true;
        }
        const double t = now();
        if (auto due = engine_.timeline().nextDue(); due && *due <= t) dirty_ = true;
        engine_.advanceTo(t);

        const bool stillMoving = moving();
        pace = {t, lastFrame, dirty_ || stillMoving, engine_.timeline().nextDue()};
        if (frameDue(pace)) {
            draw();
            lastFrame = frameBase(lastFrame, t);
            // One more frame after the motion stops, to show where it came to rest.
            dirty_ = stillMoving;
        }
        uploadsWaiting = renderer_.uploadPrefetched(kUploadBudgetMs);
    }
}

bool WindowLoop::handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) return false;
    if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                window_.refresh();
                renderer_.setPixelScale(window_.pixelStretch().minScale(),
                                        window_.pixelStretch().maxScale());
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                if (auto cancelled = input_.cancel(lastTouch_)) touch(*cancelled);
                break;
            default:
                break;
        }
        dirty_ = true;
        return true;
    }
    if (e.type == SDL_RENDER_DEVICE_RESET) {
        renderer_.forgetTextures();
        dirty_ = true;
        return true;
    }
    if (auto t = input_.map(e, window_.windowStretch())) touch(*t);
    return true;
}

void WindowLoop::touch(const TouchEvent& t) {
    // The clock is brought up to date first, so that what the touch starts starts now.
    engine_.advanceTo(now());
    lastTouch_ = t.at;
    if (touchLog_) {
        char line[96];
        std::snprintf(line, sizeof line, "touch %s %.2f %.2f", phaseName(t.phase), t.at.x, t.at.y);
        touchLog_->print(line);
    }
    engine_.touch(t.phase, t.at);
    dirty_ = true;
}

void WindowLoop::draw() {
    renderer_.drawFrame(engine_);
    window_.present();
}

}  // namespace lv
