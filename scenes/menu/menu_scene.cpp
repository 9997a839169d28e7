#include "scenes/menu/menu_scene.h"

#include "scenes/stub_scene.h"

namespace lv {

std::unique_ptr<Scene> makeMenuScene(AppContext& ctx) {
    return std::make_unique<StubScene>(ctx, "menu");
}

}  // namespace lv
