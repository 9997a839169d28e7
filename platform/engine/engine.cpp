/*
 * Turns a backend's touches, clock steps and posted callbacks into calls on the nodes and the
 * timeline. Touches are tried against the draw list from its end, so what is drawn last is asked
 * first. Each touch, clock step and posted callback ends in settle(), which empties the scene bin
 * and runs what is due at the current time. Posted work waits in a queue under one mutex, while a
 * second guards the wake callback.
 */
#include "platform/engine/engine.h"

namespace lv {

// timeline_ is declared before scenes_, so it is already constructed when it is passed on here.
Engine::Engine() : scenes_(timeline_) {
    timeline_.afterEachEvent = [this] { scenes_.emptyBin(); };
}

// Goes depth first and leaves the groups themselves out: A, group(B, C), D becomes A, B, C, D. The
// raw pointers hold only as long as the tree keeps the nodes.
void Engine::flatten(const GroupNode& group, std::vector<Node*>& out) {
    for (const auto& child : group.children()) {
        if (child->kind == NodeKind::Group) {
            flatten(static_cast<const GroupNode&>(*child), out);
        } else {
            out.push_back(child.get());
        }
    }
}

std::vector<Node*> Engine::drawList() const {
    std::vector<Node*> out;
    if (Scene* scene = scenes_.current()) flatten(scene->view(), out);
    flatten(*overlay_, out);
    return out;
}

bool Engine::deliver(Node& node, const TouchEvent& ev) {
    if (node.kind == NodeKind::Button) {
        auto& button = static_cast<ButtonNode&>(node);
        const bool inside = button.contains(ev.at);
        switch (ev.phase) {
            case TouchPhase::Began:
                button.pressed = true;
                // The focus is a weak reference, so it does not keep a discarded button alive.
                focus_ = button.shared_from_this();
                return true;
            case TouchPhase::Moved:
                // Sliding off shows the button unpressed and sliding back presses it again; the
                // focus stays either way.
                button.pressed = inside;
                return true;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled:
                button.pressed = false;
                focus_.reset();
                // A cancelled touch, or one lifted outside the button, runs no action.
                if (ev.phase == TouchPhase::Ended && inside && button.onRelease) {
                    auto action = button.onRelease;  // the action may remove the button
                    action();
                }
                return true;
        }
    }
    return node.onTouch && node.onTouch(ev) == TouchResult::Claim;
}

void Engine::touch(TouchPhase phase, Point at) {
    const TouchEvent ev{phase, at};
    if (phase != TouchPhase::Began) {
        if (auto focused = focus_.lock()) {
            // A focused element that has left the screen no longer takes the touch.
            if (focused->parent()) {
                deliver(*focused, ev);
                settle();
                return;
            }
            focus_.reset();
        }
    }
    // Hold every candidate for the whole pass: a handler may remove elements, its own included.
    std::vector<NodePtr> candidates;
    for (Node* node : drawList()) candidates.push_back(node->shared_from_this());
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        Node& node = **it;
        // A handler that ran earlier in this pass may have taken the node off its parent.
        if (!node.parent() || !node.contains(at)) continue;
        if (node.alpha <= 0 && !node.touchableWhenTransparent) continue;
        if (node.kind != NodeKind::Button && !node.onTouch) continue;
        // A button follows only a touch that began on it; it holds the focus of that touch.
        if (node.kind == NodeKind::Button && phase != TouchPhase::Began) continue;
        if (deliver(node, ev)) break;
    }
    settle();
}

void Engine::post(std::function<void()> fn) {
    {
        std::lock_guard lock(postedMutex_);
        posted_.push_back(std::move(fn));
    }
    // The queue's lock is already released, so the wake may call hasPosted(). It must not call
    // post() or setWake(), which would lock wakeMutex_ a second time on the same thread.
    std::lock_guard lock(wakeMutex_);
    if (wake_) wake_();
}

void Engine::setWake(std::function<void()> wake) {
    std::lock_guard lock(wakeMutex_);
    wake_ = std::move(wake);
}

bool Engine::hasPosted() {
    std::lock_guard lock(postedMutex_);
    return !posted_.empty();
}

void Engine::runPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postedMutex_);
        // Taking the whole batch lets callbacks run unlocked: one that calls post() does not
        // deadlock, and its new work waits for the next runPosted().
        work.swap(posted_);
    }
    for (auto& fn : work) {
        fn();
        settle();
    }
}

void Engine::advanceTo(double t) {
    timeline_.advanceTo(t);
    settle();
}

void Engine::prefetch(const std::string& assetPath) {
    if (onPrefetch && !assetPath.empty()) onPrefetch(assetPath);
}

void Engine::expectScene(const std::string& sceneName) {
    if (onExpectScene && !sceneName.empty()) onExpectScene(sceneName);
}

void Engine::settle() {
    scenes_.emptyBin();
    // Zero-delay work started by a touch or callback runs at the same instant.
    timeline_.advanceTo(timeline_.now());
}

}  // namespace lv
