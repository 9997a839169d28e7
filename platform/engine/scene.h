#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/lifetime.h"
#include "platform/engine/node.h"

namespace lv {

// Named values handed to a new scene by a go-to.
using SceneParams = std::map<std::string, std::string>;

// A screen of the app. The constructor is the scene's set-up (what it keeps for its whole
// life); create() builds the whole view and starts its timers. Entering and leaving do nothing.
// Timers, tweens and listeners that belong to the scene are bound to lifetime(), so they go
// quiet by themselves once the scene is discarded.
class Scene {
  public:
    virtual ~Scene() = default;
    virtual void create(const SceneParams& params) = 0;

    GroupNode& view() { return *view_; }
    const Lifetime& lifetime() const { return lifetime_; }

  private:
    friend class SceneManager;
    std::shared_ptr<GroupNode> view_ = std::make_shared<GroupNode>();
    Lifetime lifetime_;
};

}  // namespace lv
