// The desktop system's idle timer while the window is being made: the app, made on a thread of
// its own meanwhile, asks for the screen to stay awake through the held system it is handed, and
// that must reach the display once the event thread may touch it, neither lost nor applied early.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/common/alert_panel.h"
#include "platform/common/diagnostics.h"
#include "platform/common/held_services.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/window/sdl_system.h"
#include "platform/services/text_metrics.h"
#include "tests/sdl/driver_noise.h"

namespace lv {
namespace {

TEST(SdlSystemIdleTimer, HeldSettingReachesTheDisplayOnReleaseOnly) {
    [[maybe_unused]] const test::IgnoredAllocations driverNoise;
    SdlLibraries video(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ASSERT_TRUE(video.ok()) << video.error();
    Diagnostics diagnostics;
    EstimatedTextMetrics metrics;
    AlertPanel alerts(metrics);
    SdlSystem system({}, diagnostics, alerts);
    SDL_EnableScreenSaver();

    {
        HeldRequests held;
        HeldSystem heldSystem(system, held);
        heldSystem.setIdleTimerEnabled(false);
        EXPECT_TRUE(SDL_IsScreenSaverEnabled());
        held.release();
        EXPECT_FALSE(SDL_IsScreenSaverEnabled());

        // Released, a setting applies at once.
        heldSystem.setIdleTimerEnabled(true);
        EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    }
    {
        // A hold with nothing asked changes nothing.
        HeldRequests held;
        HeldSystem heldSystem(system, held);
        held.release();
        EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    }
    {
        // Of several settings asked while held, the last one holds.
        HeldRequests held;
        HeldSystem heldSystem(system, held);
        heldSystem.setIdleTimerEnabled(true);
        heldSystem.setIdleTimerEnabled(false);
        held.release();
        EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    }
}

}  // namespace
}  // namespace lv
