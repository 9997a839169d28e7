/*
 * Holds the live scenes in one list and picks the current one by name, so a go-to changes that
 * name and runs a factory just when no entry bears it yet. A discarded scene leaves the list at
 * once and waits in bin_ until emptyBin() destroys it, while clear() tears scenes down directly. A
 * fade is a name, a start time and a length compared with the timeline's clock, so no timer has to
 * end it.
 */
#include "platform/engine/scene_manager.h"

#include <algorithm>

#include "platform/engine/timeline.h"

namespace lv {

SceneManager::SceneManager(Timeline& timeline) : timeline_(timeline) {}

SceneManager::~SceneManager() {
    for (auto& e : scenes_) e.scene->lifetime_.end();
}

void SceneManager::add(const std::string& name, Factory factory) {
    // A repeated name does not replace the earlier factory: goTo and rebuildCurrent take the first
    // match.
    factories_.emplace_back(name, std::move(factory));
}

void SceneManager::goTo(const std::string& name, Transition transition, const SceneParams& params) {
    if (name == currentName_ && current()) return;
    auto factory = std::find_if(factories_.begin(), factories_.end(),
                                [&](const auto& f) { return f.first == name; });
    if (factory == factories_.end()) {
        if (onDiagnostic) onDiagnostic("No scene named \"" + name + "\"");
        return;
    }
    // A target still held from an earlier visit is shown again as it was.
    auto held = std::find_if(scenes_.begin(), scenes_.end(),
                             [&](const Entry& e) { return e.name == name; });
    fadeFrom_ = currentName_;
    fadeStart_ = timeline_.now();
    fadeMs_ = transition.fadeMs;
    // Set before build(), so that create() and onSceneCreated already find the new scene through
    // current().
    currentName_ = name;
    // A held scene ignores params, and onSceneCreated is not called for it.
    if (held != scenes_.end()) return;

    build(factory->second, name, params);
}

void SceneManager::build(const Factory& factory, const std::string& name,
                         const SceneParams& params) {
    auto scene = factory();  // the scene's set-up
    // Stays good even if create() leads to another build and scenes_ grows: the owning unique_ptr
    // moves, the scene does not.
    Scene* raw = scene.get();
    scenes_.push_back(Entry{name, std::move(scene)});
    raw->create(params);
    if (onSceneCreated) onSceneCreated(name);
}

void SceneManager::rebuildCurrent(const SceneParams& params) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const Entry& e) { return e.name == currentName_; });
    auto factory = std::find_if(factories_.begin(), factories_.end(),
                                [&](const auto& f) { return f.first == currentName_; });
    if (it == scenes_.end() || factory == factories_.end()) return;
    // The old scene goes to the bin, so the callback that asked for this may still run on.
    const std::string name = currentName_;
    discard(it);
    fadeMs_ = 0;
    build(factory->second, name, params);
}

void SceneManager::discard(std::vector<Entry>::iterator it) {
    if (it->scene) {
        it->scene->lifetime_.end();
        bin_.push_back(std::move(it->scene));
    }
    // A fade whose outgoing scene is discarded can run on with no scene to draw. The name is read
    // before erase() invalidates `it`.
    if (fadeFrom_ == it->name) fadeFrom_.clear();
    scenes_.erase(it);
}

void SceneManager::removeAll() {
    for (auto it = scenes_.begin(); it != scenes_.end();) {
        if (it->name == currentName_) {
            ++it;
        } else {
            discard(it);
            // Erasing invalidates the iterator, so the scan starts over and steps past the current
            // entry again.
            it = scenes_.begin();
        }
    }
}

void SceneManager::removeOne(const std::string& name) {
    if (name == currentName_) return;
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const Entry& e) { return e.name == name; });
    if (it != scenes_.end()) discard(it);
}

void SceneManager::clear() {
    // Taken out first: a scene's destructor then finds the manager already empty.
    std::vector<Entry> scenes = std::move(scenes_);
    scenes_.clear();
    // All lifetimes end before the first scene is destroyed, so no destructor runs while another
    // scene's lifetime is still open.
    for (auto& e : scenes) {
        if (e.scene) e.scene->lifetime_.end();
    }
    while (!scenes.empty()) scenes.pop_back();
    bin_.clear();
    factories_.clear();
    currentName_.clear();
    fadeFrom_.clear();
    fadeMs_ = 0;
}

Scene* SceneManager::current() const {
    for (const auto& e : scenes_) {
        if (e.name == currentName_) return e.scene.get();
    }
    return nullptr;
}

std::vector<std::string> SceneManager::heldNames() const {
    std::vector<std::string> names;
    for (const auto& e : scenes_) {
        if (e.name != currentName_) names.push_back(e.name);
    }
    return names;
}

bool SceneManager::fading() const {
    // The end is exclusive: a 400 ms fade begun at 1000 has progress 0.25 at 1100 and is over at
    // 1400, where fade() returns its defaults. The test for a positive length also guards the
    // division there.
    return fadeMs_ > 0 && timeline_.now() < fadeStart_ + fadeMs_;
}

SceneManager::FadeState SceneManager::fade() const {
    FadeState state;
    if (!fading()) return state;
    state.progress = (timeline_.now() - fadeStart_) / fadeMs_;
    for (const auto& e : scenes_) {
        if (e.name == fadeFrom_ && e.name != currentName_) state.from = e.scene.get();
    }
    return state;
}

void SceneManager::emptyBin() {
    bin_.clear();
}

}  // namespace lv
