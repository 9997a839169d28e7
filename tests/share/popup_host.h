#pragma once

#include <memory>
#include <string>

#include "platform/engine/display.h"
#include "platform/engine/scene.h"
#include "scenes/common/app_context.h"
#include "scenes/share/congratulations_popup.h"

namespace lv::test {

// A small caller scene for the pop-up, standing in for the Garden and the quiz result: a
// button under the panel and one outside it, then the pop-up on top.
inline constexpr const char* kPopupHost = "popupHost";

class PopupHost : public Scene {
  public:
    PopupHost(AppContext& ctx, CongratulationsParams params)
        : popup(ctx, *this), params_(std::move(params)) {}

    void create(const SceneParams&) override {
        addButton(view(), {.id = "underPanelButton",
                           .size = {100, 100},
                           .at = {400, 300},
                           .onRelease = [this] { ++underPanelTaps; }});
        addButton(view(),
                  {.id = "outsideButton", .size = {100, 60}, .at = {100, 700}, .onRelease = [this] {
                       ++outsideTaps;
                   }});
        popup.showCongratulationsPopup(params_);
    }

    CongratulationsPopup popup;
    int underPanelTaps = 0;
    int outsideTaps = 0;

  private:
    CongratulationsParams params_;
};

// The quiz result's parameters, with a `beforeLeaving` that says on the console when it ran.
inline CongratulationsParams quizResultParams(Console* console = nullptr) {
    CongratulationsParams p{.messageLines = {"You completed the quiz"},
                            .closeLabel = "Close",
                            .sharingText = "I have Completed the quiz"};
    if (console) p.beforeLeaving = [console] { console->print("beforeLeaving"); };
    return p;
}

// Registers the host under kPopupHost; `last` is set to each new instance.
inline void registerPopupHost(SceneManager& scenes, AppContext& ctx,
                              std::function<CongratulationsParams()> params,
                              PopupHost** last = nullptr) {
    scenes.add(kPopupHost, [&ctx, params, last] {
        auto host = std::make_unique<PopupHost>(ctx, params());
        if (last) *last = host.get();
        return host;
    });
}

}  // namespace lv::test
