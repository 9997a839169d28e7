// A child who cannot read, tapping whatever button is in sight every 250 to 500 ms, for a
// minute at a time from a fresh start, meets the share, other-apps and parent-area gates over
// and over. Over many such minutes on the virtual clock (a fixed seed for the finger and for the
// gates' numbers), at most one in a hundred may get past a gate.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/node.h"
#include "tests/menu/menu_support.h"
#include "tests/progress/progress_db.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;

constexpr double kMinuteMs = 60000;

struct MashFigures {
    int minutes = 0;
    int passedMinutes = 0;  // minutes in which a gate was passed
    long gatesShown = 0;
    std::map<std::string, int> passedFor;  // by what the gate stood in front of
};

// The buttons a child would see: every button of the display on the canvas, not transparent,
// those under a gate's shade included (they simply do nothing).
std::vector<Point> buttonsInSight(TestApp& app) {
    std::vector<Point> out;
    for (const Node* node : app.headless().engine().drawList()) {
        if (node->kind != NodeKind::Button || node->alpha <= 0) continue;
        const Point at = node->pos;
        if (at.x < 0 || at.y < 0 || at.x > kCanvasSize.w || at.y > kCanvasSize.h) continue;
        out.push_back(at);
    }
    return out;
}

// One fresh start, mashed for a minute or until a gate is passed.
void mashOneMinute(std::mt19937_64& finger, std::uint64_t gateSeed, MashFigures& figures) {
    // In memory where the system has a folder there: the minutes write progress (languages,
    // the tutorial marker) many thousands of times, and a disk's syncs would be most of the time.
    const fs::path parent = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
    TempDir data(parent), temp(parent);
    writeStore(data.path() + "/data.db", seededRows({{"Living Hall", "6"}}));
    TestApp app({.platform = "iPhone OS", .dataDir = data.path(), .tempDir = temp.path()});
    app.headless().services().random.seed(gateSeed);
    std::uniform_int_distribution<int> pause(250, 500);
    ++figures.minutes;
    app.takeNew();
    for (double t = pause(finger); t < kMinuteMs; t += pause(finger)) {
        app.advance(t - app.now());
        const auto buttons = buttonsInSight(app);
        if (!buttons.empty()) {
            const Point at =
                buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(finger)];
            app.tap(at.x, at.y);
        }
        for (const auto& line : app.takeNew()) {
            if (line.value("event", "") != "gate") continue;
            if (line["state"] == "shown") ++figures.gatesShown;
            if (line["state"] == "passed") {
                ++figures.passedMinutes;
                ++figures.passedFor[line["for"]];
                return;
            }
        }
    }
}

// How many minutes a run mashes: LUMAVOC_MASH_MINUTES (for a closer figure), or `fallback`.
int minutesToMash(int fallback) {
    const char* asked = std::getenv("LUMAVOC_MASH_MINUTES");
    return asked && std::atoi(asked) > 0 ? std::atoi(asked) : fallback;
}

MashFigures mash(int minutes, std::uint64_t seed) {
    std::mt19937_64 finger(seed);
    MashFigures figures;
    for (int m = 0; m < minutes; ++m) mashOneMinute(finger, seed * 7919 + m, figures);
    return figures;
}

TEST(GateMashing, AtMostOneMinuteInAHundredGetsPastAGate) {
    const MashFigures f = mash(minutesToMash(300), 23);
    std::cout << "gate mashing: " << f.passedMinutes << " of " << f.minutes
              << " minutes got past a gate (" << 100.0 * f.passedMinutes / f.minutes << " %), "
              << static_cast<double>(f.gatesShown) / f.minutes << " gates a minute;";
    for (const auto& [guarding, n] : f.passedFor) std::cout << " " << guarding << " " << n;
    std::cout << "\n";
    EXPECT_GT(f.gatesShown, 5L * f.minutes) << "the child meets gates often";
    EXPECT_LE(f.passedMinutes * 100, f.minutes);
}

}  // namespace
}  // namespace lv::test
