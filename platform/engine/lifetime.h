#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace lv {

// Whoever schedules work that may outlive it (a scene's timers, a sign-in listener) holds a
// Lifetime and hands out Owner references. Once the Lifetime is gone, the work quietly does
// nothing, so discarding a scene needs no list of things to cancel.
class Lifetime {
  public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    void end() { token_.reset(); }
    bool alive() const { return token_ != nullptr; }
    std::weak_ptr<const void> ref() const { return token_; }

  private:
    std::shared_ptr<char> token_;
};

// A reference to a Lifetime, or to nothing (work that belongs to the whole app).
class Owner {
  public:
    Owner() = default;
    Owner(const Lifetime& lifetime) : ref_(lifetime.ref()), bound_(true) {}  // NOLINT
    bool alive() const { return !bound_ || !ref_.expired(); }

  private:
    std::weak_ptr<const void> ref_;
    bool bound_ = false;
};

// `fn` made to do nothing once `owner` has ended, for a service that keeps a callback for later.
template <typename... Args>
std::function<void(Args...)> whileAlive(Owner owner, std::function<void(Args...)> fn) {
    if (!fn) return fn;
    return [owner = std::move(owner), fn = std::move(fn)](Args... args) {
        if (owner.alive()) fn(std::forward<Args>(args)...);
    };
}

}  // namespace lv
