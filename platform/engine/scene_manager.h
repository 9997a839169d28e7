#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene.h"

namespace lv {

class Timeline;

struct Transition {
    double fadeMs = 0;  // 0: no transition
    static Transition none() { return {}; }
    static Transition fade(double ms) { return {ms}; }
};

// Keeps the scenes in memory: one current, any number held (left, hidden, still running).
// A go-to creates its target inside the call; only the fade takes time afterwards.
class SceneManager {
  public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(Timeline& timeline);
    ~SceneManager();

    void add(const std::string& name, Factory factory);

    // Going to the current scene changes nothing, with or without a fade. An unknown name is
    // reported through onDiagnostic and changes nothing.
    void goTo(const std::string& name, Transition transition = {}, const SceneParams& params = {});
    // Discards every held scene; the current one stays.
    void removeAll();
    // Discards the current scene and builds it afresh under its name, set-up included, with
    // no transition: what the app needs once the state a scene was built from has been reset.
    void rebuildCurrent(const SceneParams& params = {});
    // Discards the named scene if it is held.
    void removeOne(const std::string& name);
    // Destroys every scene, the current one too, newest first, and forgets the factories: for
    // the end of a run, so that no scene outlives what its factory gave it.
    void clear();

    Scene* current() const;
    const std::string& currentName() const { return currentName_; }
    std::vector<std::string> heldNames() const;

    // The scene being faded out and how far the fade has come (0 to 1), for drawing.
    struct FadeState {
        Scene* from = nullptr;
        double progress = 1;
    };
    FadeState fade() const;
    bool fading() const;

    // Discarded scenes are destroyed here, after the event that discarded them has returned, so
    // a scene may end its own life from one of its callbacks.
    void emptyBin();

    std::function<void(const std::string& name)> onSceneCreated;
    std::function<void(const std::string& line)> onDiagnostic;

  private:
    struct Entry {
        std::string name;
        std::unique_ptr<Scene> scene;
    };
    void discard(std::vector<Entry>::iterator it);
    void build(const Factory& factory, const std::string& name, const SceneParams& params);

    Timeline& timeline_;
    std::vector<std::pair<std::string, Factory>> factories_;
    std::vector<Entry> scenes_;  // current and held, in the order they were created
    std::vector<std::unique_ptr<Scene>> bin_;
    std::string currentName_;
    std::string fadeFrom_;
    double fadeStart_ = 0;
    double fadeMs_ = 0;
};

}  // namespace lv
