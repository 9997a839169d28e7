#pragma once

#include "app/app_context.h"
#include "platform/engine/display.h"
#include "platform/engine/scene.h"
#include "scenes/pictures.h"

namespace lv {

// FIXME: a placeholder screen for scenes not built yet: a white page with its name and a
// "Menu" button back to the menu.
class StubScene : public Scene {
  public:
    StubScene(AppContext& ctx, std::string name) : ctx_(ctx), name_(std::move(name)) {}
    void create(const SceneParams&) override {
        addRect(view(), {kCanvasWidth, kCanvasHeight}, {0, 0}, kWhite, Placement::TopLeft);
        addText(view(), name_, {512, 384}, {.fontSize = 40, .color = kBlack});
        if (name_ != "menu") {
            addButton(view(), {.normalImage = pictures::kMenuButton.path,
                               .pressedImage = pictures::kMenuButtonPressed.path,
                               .size = {185.33, 74.7},
                               .at = {890.88, 34},
                               .label = "Menu",
                               .labelSize = 22,
                               .labelOffset = {0, 4},
                               .onRelease = [this] { ctx_.standardSceneChange("menu"); }});
        }
    }

  private:
    AppContext& ctx_;
    std::string name_;
};

}  // namespace lv
