#include "scenes/share/share_screen.h"

#include "scenes/stub_scene.h"

namespace lv {

std::unique_ptr<Scene> makeShareScreen(AppContext& ctx) {
    return std::make_unique<StubScene>(ctx, "mainScreen");
}

}  // namespace lv
