/*
 * Builds the page that closes a quiz: each question's picture moves into its box, the correct
 * answer fades in on the plate below it, and a congratulations pop-up follows. The constructor
 * takes the set number from the session and loads that set; create() then adds the nodes and hands
 * their movements to the timeline. What the child chose goes only to the console, while the page
 * shows the correct answers.
 */
#include "scenes/quiz/quiz_result_scene.h"

#include <array>

#include "platform/engine/display.h"
#include "scenes/common/controls.h"
#include "scenes/common/pictures.h"
#include "scenes/common/scene_names.h"
#include "scenes/quiz/question_set.h"
#include "scenes/share/congratulations_popup.h"

namespace lv {

namespace {

constexpr Size kBoxSize{300, 283.33};
constexpr Size kPlateSize{181, 72.6};
constexpr Size kPictureSize{160, 160};
// Centred at y 38, this frame ends at 88, and the first box begins at 230 - 141.67 = 88.33, so a
// taller frame or a lower title would overlap the box.
constexpr Size kTitleFrameSize{300, 100};
// High enough on the page that the frame clears the top edge of the first box.
constexpr Point kTitle{240, 38};
// The result page's Menu button is a shade lower than elsewhere, level with the title, and
// drawn a hair shorter.
constexpr Point kMenu{controls::kMenuButtonAt.x, kTitle.y};
constexpr double kMenuHeight = 74.67;
constexpr Point kPictureStart{520, 800};

// One box per question, questions 1 and 2 on the left page, 3 and 4 on the right.
struct BoxPlace {
    Point frame;
    Point picture;
    Point plate;
    double pictureDelay;
    double answerDelay;
};
// Entry i belongs to question i + 1. Answers 1 and 2 appear once their pictures have landed, at
// 500 + 400 = 900 ms and 800 + 400 = 1200 ms; answers 3 and 4 begin while theirs are still moving,
// until 1500 ms.
constexpr std::array<BoxPlace, 4> kBoxes{{
    {{240, 230}, {240, 220}, {240, 390}, 500, 1100},
    {{240, 550}, {240, 540}, {240, 710}, 800, 1200},
    {{780, 230}, {780, 220}, {780, 390}, 1100, 1300},
    {{780, 550}, {780, 540}, {780, 710}, 1100, 1400},
}};

constexpr double kMoveMs = 400;
constexpr double kFadeMs = 500;
constexpr double kSpineDelay = 100;
constexpr double kMenuDelay = 500;
constexpr double kTitleDelay = 1000;
// Later than the last movement: answer 4 starts at 1400 ms and is fully visible at 1900 ms.
constexpr double kPopupAt = 2000;

class QuizResultScene : public Scene {
  public:
    explicit QuizResultScene(AppContext& ctx) : ctx_(ctx), popup_(ctx, *this) {
        Console& console = ctx_.services.console;
        int setNumber = 1;
        // The session may carry no set number; set 1 then stands in, so that the page still has
        // something to show.
        if (ctx_.session.quizNumber) {
            setNumber = *ctx_.session.quizNumber;
        } else {
            console.print("quizResult: no quiz set in this run; showing set 1");
        }
        console.print("quizResult: set " + std::to_string(setNumber));
        for (const auto& [question, answer] : ctx_.session.answerResult) {
            console.print("quizResult: question " + std::to_string(question) + " answered \"" +
                          answer + "\"");
        }
        set_ = loadQuestionSet(setNumber, ctx_.services);
    }

    void create(const SceneParams&) override {
        GroupNode& v = view();
        Timeline& timeline = ctx_.engine.timeline();
        addImage(v, pictures::kQuizPage.path, pictures::kQuizPage.size, kCanvasCentre);
        auto spine =
            hidden(addImage(v, pictures::kBinder.path, pictures::kBinder.size, kCanvasCentre));
        for (const BoxPlace& box : kBoxes)
            addImage(v, pictures::kQuizFrame.path, kBoxSize, box.frame);

        std::array<std::shared_ptr<ImageNode>, 4> pictures;
        for (int n = 1; n <= kQuestionsPerRun; ++n) {
            // All four pictures start from one point and are kept by index, so that the tweens
            // below can send each to its own box.
            pictures[n - 1] = addImage(v, set_.picture(n), kPictureSize, kPictureStart);
        }
        // A separate loop, so that the plates lie in front of every box. Plate 1 reaches from y
        // 353.7 to 426.3 and so covers both the lower edge of box 1 at 371.7 and the upper edge of
        // box 2 at 408.3.
        for (const BoxPlace& box : kBoxes) {
            addImage(v, pictures::kAnswer.path, kPlateSize, box.plate);
        }
        // Starts from the shared menu button and changes only its place and height, so its other
        // settings stay the shared ones.
        ButtonSpec menuSpec = controls::menuButton([this] { leaveForMenu(); });
        menuSpec.at = kMenu;
        menuSpec.size.h = kMenuHeight;
        auto menu = hidden(addButton(v, std::move(menuSpec)));
        auto titleFrame =
            hidden(addImage(v, pictures::kQuizQuestion.path, kTitleFrameSize, kTitle));
        auto title = hidden(addText(v, "Result", kTitle, {.fontSize = 26, .color = kWhite}));
        std::array<std::shared_ptr<TextNode>, 4> answers;
        for (int n = 1; n <= kQuestionsPerRun; ++n) {
            answers[n - 1] = hidden(addText(v, set_.correctAnswer(n), kBoxes[n - 1].plate,
                                            {.fontSize = 22, .color = kWhite}));
        }

        for (int i = 0; i < kQuestionsPerRun; ++i) {
            const BoxPlace& box = kBoxes[i];
            timeline.tween(pictures[i], {.x = box.picture.x, .y = box.picture.y}, box.pictureDelay,
                           kMoveMs);
            timeline.tween(answers[i], {.alpha = 1}, box.answerDelay, kFadeMs);
        }
        timeline.tween(spine, {.alpha = 1}, kSpineDelay, kFadeMs);
        timeline.tween(menu, {.alpha = 1}, kMenuDelay, kFadeMs);
        timeline.tween(titleFrame, {.alpha = 1}, kTitleDelay, kFadeMs);
        timeline.tween(title, {.alpha = 1}, kTitleDelay, kFadeMs);
        // The callback captures this, so the scene's lifetime goes with it.
        timeline.after(
            kPopupAt, [this] { showPopup(); }, lifetime());
    }

  private:
    void leaveForMenu() { ctx_.standardSceneChange(scene::kMenu); }

    void showPopup() {
        // Left for the menu before now, this scene is only held: a pop-up built into its
        // hidden view would wait there for nobody.
        if (ctx_.engine.scenes().current() != this) return;
        popup_.showCongratulationsPopup({.messageLines = {"You completed the quiz"},
                                         .closeLabel = "Close",
                                         .sharingText = "I have Completed the quiz",
                                         .beforeLeaving = {}});
    }

    template <typename T>
    static std::shared_ptr<T> hidden(std::shared_ptr<T> node) {
        // Hands the same node back, so that it can wrap the call that adds the node; a tween
        // brings the alpha up later.
        node->alpha = 0;
        return node;
    }

    AppContext& ctx_;
    CongratulationsPopup popup_;
    QuestionSet set_;
};

}  // namespace

std::unique_ptr<Scene> makeQuizResultScene(AppContext& ctx) {
    return std::make_unique<QuizResultScene>(ctx);
}

}  // namespace lv
