/*
 * Builds the app on a backend's services and wires it to the engine: diagnostics go to the
 * console, a wish to leave goes to the gate, and scene names get factories that make their scene
 * from the one shared context. The constructor opens no scene; start() applies the parents'
 * choices first, then begins the music and opens the menu. The destructor undoes the wiring while
 * the context is still alive.
 */
#include "app/app.h"

#include "scenes/common/scene_names.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/quiz/quiz_result_scene.h"
#include "scenes/quiz/quiz_scene.h"
#include "scenes/rooms/room_scene.h"
#include "scenes/share/share_screen.h"

namespace lv {

App::App(Services& services, const Languages& languages)
    : context_(services, progressMemory_, languages) {
    progressMemory_.writeOn(services.progressWrites);
    Console& console = services.console;
    context_.engine.scenes().onDiagnostic = [&console](const std::string& line) {
        console.print(line);
    };
    registerScenes();
    // A kiosk's wish to leave goes through the grown-ups' question.
    context_.engine.onLeaveAsked = [this](std::function<void()> leave) {
        leaveGate_.ask(std::move(leave));
    };
}

App::~App() {
    context_.engine.onLeaveAsked = nullptr;
    auto& scenes = context_.engine.scenes();
    // The console hook is dropped only after this, so a line said while the scenes are torn down
    // is still printed.
    scenes.clear();
    scenes.onDiagnostic = nullptr;
}

void App::registerScenes() {
    auto& scenes = context_.engine.scenes();
    // The factories capture this reference, which binds to context_ itself and not to a local
    // copy, so they stay valid after this function returns, for as long as the app lives.
    AppContext& ctx = context_;
    scenes.add(scene::kMenu, [&ctx] { return makeMenuScene(ctx); });
    for (const char* room : scene::kRooms) {
        scenes.add(room, [&ctx, room] { return makeRoomScene(ctx, room); });
    }
    scenes.add(scene::kQuiz, [&ctx] { return makeQuizScene(ctx); });
    scenes.add(scene::kQuizResult, [&ctx] { return makeQuizResultScene(ctx); });
    scenes.add(scene::kShareScreen, [&ctx] { return makeShareScreen(ctx); });
}

void App::start() {
    Services& s = context_.services;
    s.system.setStatusBarHidden(true);
    // The grown-ups' choices hold from the first note on; --mute silences the run whatever
    // they are.
    if (s.mutedForRun) context_.muting.muteThisRun();
    const ParentChoices choices = context_.openProgress()->readParentChoices();
    context_.muting.follow(choices);
    context_.engine.setKeepShape(choices.keepShape);
    s.sound.playMusic(
        {.file = "bgmusic.mp3", .channel = 1, .volume = 0.6, .loops = -1, .fadeInMs = 5000});
    context_.engine.scenes().goTo(scene::kMenu, Transition::none());
    s.system.setIdleTimerEnabled(false);
}

}  // namespace lv
