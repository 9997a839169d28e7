/*
 * Runs one quiz: shows a question with its picture and four answers, reads it aloud, marks the
 * tapped answer and moves on until question 4 has been answered. The session carries the answers
 * and the question number beyond this scene, while shown_ is the question on screen. After the
 * entrance, both an answer and an arrow lead to changeQuestion(), which swaps the picture and
 * schedules the new texts and the reading. Much of the work waits on the timeline; steps that a
 * newer event may overtake compare a copied counter and do nothing if it has moved on.
 */
#include "scenes/quiz/quiz_scene.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/display.h"
#include "scenes/common/controls.h"
#include "scenes/common/language.h"
#include "scenes/common/pictures.h"
#include "scenes/quiz/answer_voices.h"
#include "scenes/quiz/question_set.h"
#include "scenes/quiz/quiz_layout.h"
#include "scenes/quiz/quiz_set_choice.h"

namespace lv {

namespace {

namespace L = quiz_layout;

constexpr std::array<const char*, 4> kAnswerIds{"firstAnswerButton", "secondAnswerButton",
                                                "thirdAnswerButton", "fourthAnswerButton"};

// Times in ms.
constexpr double kFadeMs = 100;
// After an answer the mark starts to show at 200 ms and is removed at 1000 ms. The question fades
// from 1200 to 1300 ms, the wait of 1000 plus the fade's own delay of 200, so the page is already
// cleared when the advance comes at 2000 ms.
constexpr double kMarkDelay = 200;
constexpr double kMarkLife = 1000;
constexpr double kFadeOutAfterAnswer = 1000;
constexpr double kFadeOutDelay = 200;
constexpr double kAdvanceAfterAnswer = 2000;
// The labels change at 350 ms, when the fade-out from 200 to 300 ms has hidden the old ones. The
// answers must not fade in earlier than this: they start at 350 ms after an advance and at 800 +
// 350 = 1150 ms after an arrow tap.
constexpr double kRelabelAt = 350;
constexpr double kPictureFadeInDelay = 300;
constexpr double kAnswersFadeInDelay = 350;
constexpr double kArrowFadeInStart = 800;
// The question is read aloud as its picture comes up: at the entrance, and after a change.
constexpr double kEntranceSpeakAt = 800;

class QuizScene : public Scene {
  public:
    explicit QuizScene(AppContext& ctx)
        : ctx_(ctx), timeline_(ctx.engine.timeline()), answerVoices_(ctx.services, ctx.languages) {
        // The answers live in the session and outlast the scene, so an earlier run's answers must
        // be dropped before this run adds its own.
        ctx_.session.answerResult.clear();
        ctx_.session.quizStartedAt = ctx.engine.timeline().now();
        const int setNumber =
            chooseQuizSet(ctx_.session, ctx_.services.random, ctx_.services.console,
                          ctx_.services.system.wallClockSeconds());
        set_ = loadQuestionSet(setNumber, ctx_.services);
    }

    void create(const SceneParams&) override {
        ctx_.services.sound.preload(L::kAnswerSound);
        // The session may name the question to open at; with no number, or one outside 1 to 4, the
        // quiz opens at question 1.
        const int opening = ctx_.session.questionNumber.value_or(1);
        shown_ = opening >= 1 && opening <= kQuestionsPerRun ? opening : 1;
        answered_ = false;
        buildView();
        fadeIn();
    }

  private:
    // Only the page and the question's frame are visible from the start; the rest is added at
    // alpha 0 for fadeIn() to bring up. Nodes added later lie in front, so the order of these
    // calls is also the drawing order.
    void buildView() {
        GroupNode& v = view();
        addImage(v, pictures::kQuizPage.path, pictures::kQuizPage.size, kCanvasCentre);
        addImage(v, pictures::kQuizQuestion.path, pictures::kQuizQuestion.size, L::kQuestionFrame);
        questionText_ = hidden(addText(v, set_.text(shown_), L::kQuestionFrame,
                                       {.fontSize = L::kQuestionTextSize, .color = kWhite}));
        pictureFrame_ = hidden(
            addImage(v, pictures::kQuizFrame.path, pictures::kQuizFrame.size, L::kPictureFrame));
        picture_ = hidden(addImage(v, set_.picture(shown_), L::kPictureSize, L::kPictureFrame));
        listenOnPicture();
        spine_ = hidden(addImage(v, pictures::kBinder.path, pictures::kBinder.size, kCanvasCentre));
        previous_ = hidden(addButton(v, {.id = "previousButton",
                                         .normalImage = pictures::kArrowLeft.path,
                                         .pressedImage = pictures::kArrowLeftPressed.path,
                                         .size = pictures::kArrowLeft.size,
                                         .at = L::kPreviousArrow,
                                         .onRelease = [this] { onArrow(-1); }}));
        badge_ =
            hidden(addImage(v, pictures::kQuizNumber.path, pictures::kQuizNumber.size, L::kBadge));
        number_ = hidden(addText(v, std::to_string(shown_), L::kBadge,
                                 {.fontSize = L::kNumberSize, .color = kWhite, .bold = true}));
        next_ = hidden(addButton(v, {.id = "nextButton",
                                     .normalImage = pictures::kArrowRight.path,
                                     .pressedImage = pictures::kArrowRightPressed.path,
                                     .size = pictures::kArrowRight.size,
                                     .at = L::kNextArrow,
                                     .onRelease = [this] { onArrow(+1); }}));
        for (int i = 0; i < 4; ++i) {
            // Positions passed to onAnswer() and QuestionSet run from 1 to 4, array indices from 0
            // to 3.
            answers_[i] = hidden(addButton(v, {.id = kAnswerIds[i],
                                               .normalImage = pictures::kAnswerIdle.path,
                                               .pressedImage = pictures::kAnswer.path,
                                               .size = pictures::kAnswer.size,
                                               .at = answerCentre(i + 1),
                                               .label = set_.answer(shown_, i + 1),
                                               .labelSize = L::kAnswerLabelSize,
                                               .labelColor = kWhite,
                                               .labelPressedColor = controls::kLabelPressed,
                                               .onRelease = [this, i] { onAnswer(i + 1); }}));
        }
    }

    void fadeIn() {
        fade(questionText_, 1, 400);
        // The casts to NodePtr give the list one element type, since images and buttons are held
        // by different pointer types.
        for (const NodePtr& n : {NodePtr(badge_), NodePtr(pictureFrame_), NodePtr(spine_),
                                 NodePtr(previous_), NodePtr(next_)}) {
            fade(n, 1, 600);
        }
        for (auto& a : answers_) fade(a, 1, 700);
        fade(picture_, 1, 800);
        fade(number_, 1, 800);
        speakShownQuestionAfter(kEntranceSpeakAt);
    }

    // Children who cannot read hear the question, then each answer in turn while its button
    // glows; tapping the picture asks it all again. An answer the house has no voice for is
    // left out of the reading.
    void speakShownQuestion() {
        std::vector<std::string> lines{
            promptFile(questionPromptKey(set_.text(shown_)), ctx_.spokenLanguage)};
        std::vector<int> positions{0};  // of the answer each line reads; 0: the question
        const Language& language = ctx_.languages.fromCode(ctx_.spokenLanguage);
        for (int p = 1; p <= 4; ++p) {
            const std::string voice = answerVoices_.file(set_.answer(shown_, p), language);
            if (voice.empty()) continue;
            lines.push_back(voice);
            positions.push_back(p);
        }
        // The callback keeps its own copy of positions, because it may run after this function has
        // returned.
        ctx_.speech.prompt(std::move(lines), *this,
                           [this, positions](std::size_t line, double lengthMs) {
                               light(positions[line], lengthMs);
                           });
    }

    // Lights the answer at `position` for `ms`, and no other; 0 puts every light out.
    void light(int position, double ms) {
        for (int p = 1; p <= 4; ++p) {
            answers_[p - 1]->normalImage =
                p == position ? pictures::kAnswerLit.path : pictures::kAnswerIdle.path;
        }
        // Counted for position 0 too, so putting the lights out also outdates a waiting timer. If
        // answer 2 is lit as count 5 and answer 3 as count 6, the timer of 5 finds 6 and leaves
        // answer 3 lit.
        const std::uint64_t lit = ++lights_;
        // With nothing lit no timer is needed. This also ends the chain when the timer itself
        // calls light(0, 0).
        if (position == 0) return;
        timeline_.after(
            ms,
            [this, lit] {
                if (lit == lights_) light(0, 0);
            },
            lifetime());
    }

    // Only the last of several quick changes is read out, once it is on screen.
    void speakShownQuestionAfter(double delayMs) {
        // Three changes within the delay schedule three readings, but only the third still finds
        // its own count. A tap on the picture reads at once and does not count here.
        const std::uint64_t change = ++questionChanges_;
        timeline_.after(
            delayMs,
            [this, change] {
                if (change == questionChanges_) speakShownQuestion();
            },
            lifetime());
    }

    // Must be called again for each new picture node, since the handler belongs to the node that
    // changeQuestion() replaces.
    void listenOnPicture() {
        picture_->onTouch = [this](const TouchEvent& ev) {
            // Only the end of a touch starts a reading, so one tap reads once; the other phases
            // are claimed as well.
            if (ev.phase == TouchPhase::Ended) speakShownQuestion();
            return TouchResult::Claim;
        };
    }

    void onAnswer(int position) {
        // Takes one answer per showing. changeQuestion() lifts the lock, so a child who comes back
        // by arrow can answer again, and the new answer replaces the old one in the session.
        if (answered_) return;
        answered_ = true;
        // Chosen: the rest of the reading is no longer needed.
        ctx_.speech.hush();
        light(0, 0);
        ctx_.services.sound.play(L::kAnswerSound);
        const std::string chosen = set_.answer(shown_, position);
        ctx_.session.answerResult[shown_] = chosen;
        const bool right = set_.isRight(shown_, chosen);
        Console& console = ctx_.services.console;
        console.print(std::string("quiz: ") + kAnswerIds[position - 1] + " tapped on question " +
                      std::to_string(shown_));
        console.print("quiz: expected \"" + set_.correctAnswer(shown_) + "\", chosen \"" + chosen +
                      "\"");
        console.print(right ? "quiz: right" : "quiz: wrong");
        showMark(position, right);
        // Moves on at once, while shown_ waits for advance(). After question 4 this is 5, which
        // advance() takes as the end of the run. An arrow tap in between sets it back to the
        // question shown.
        ctx_.session.questionNumber = ctx_.session.questionNumber.value_or(1) + 1;

        // An arrow tap after this answer withdraws both what follows: the fade-out as well as
        // the advance, so the question the child moved to is never left faded out.
        const std::uint64_t arrowsAtAnswer = arrowTaps_;
        timeline_.after(
            kFadeOutAfterAnswer,
            [this, arrowsAtAnswer] {
                if (arrowTaps_ == arrowsAtAnswer) fadeOutQuestion();
            },
            lifetime());
        timeline_.after(
            kAdvanceAfterAnswer,
            [this, arrowsAtAnswer] {
                if (arrowTaps_ == arrowsAtAnswer) advance();
            },
            lifetime());
    }

    void showMark(int position, bool right) {
        const Point button = answerCentre(position);
        // Beside answer 1 a tick lands at x 735 + 200 = 935 and a cross at 925, both at y 230.
        const Point at{button.x + (right ? L::kTickOffsetX : L::kCrossOffsetX), button.y};
        auto mark = right ? addImage(view(), pictures::kTick.path, pictures::kTick.size, at)
                          : addImage(view(), pictures::kCross.path, pictures::kCross.size, at);
        mark->alpha = 0;
        timeline_.tween(mark, {.alpha = 1}, kMarkDelay, kFadeMs);
        // No member keeps the mark, and the timer holds it only weakly, so it does not keep alive
        // a mark that is already gone. The mark leaves on time even if an arrow has changed the
        // question.
        timeline_.after(
            kMarkLife,
            [weak = std::weak_ptr<ImageNode>(mark)] {
                if (auto m = weak.lock()) m->removeFromParent();
            },
            lifetime());
    }

    // The question's text and the frames stay; relabel() exchanges the text later.
    void fadeOutQuestion() {
        fade(picture_, 0, kFadeOutDelay);
        fade(number_, 0, kFadeOutDelay);
        for (auto& a : answers_) fade(a, 0, kFadeOutDelay);
    }

    void advance() {
        // Answering question 4 leaves 5 here even if earlier questions were skipped with the
        // arrows, so the result can follow fewer than four answers.
        if (ctx_.session.questionNumber == kQuestionsPerRun + 1) {
            ctx_.services.console.print("quiz: run over, handing over to the result");
            ctx_.quizHandOver();  // discards this scene; nothing of it may be touched after
            return;
        }
        // Brings the screen and the session back to the same number, which onAnswer() had let run
        // one ahead.
        shown_ = std::min(shown_ + 1, kQuestionsPerRun);
        ctx_.session.questionNumber = shown_;
        changeQuestion(0);
    }

    void onArrow(int step) {
        ++arrowTaps_;
        // Next wraps round, as 4 % 4 + 1 = 1, while previous stops at 1. Previous on question 1
        // still counts as an arrow tap and shows that question afresh.
        shown_ = step > 0 ? shown_ % kQuestionsPerRun + 1 : std::max(1, shown_ - 1);
        ctx_.session.questionNumber = shown_;
        ctx_.services.console.print(std::string("quiz: ") +
                                    (step > 0 ? "nextButton" : "previousButton") +
                                    " tapped, now question " + std::to_string(shown_));
        changeQuestion(kArrowFadeInStart);
    }

    // Expects shown_ to be set already. The picture is exchanged at once, the texts only after the
    // old ones have faded. fadeInStart is 0 after an answer, when fadeOutQuestion() has already
    // cleared the page, and longer after an arrow tap, when the old answers must fade first.
    void changeQuestion(double fadeInStart) {
        light(0, 0);
        // Taken out before picture_ is overwritten; otherwise the old picture would stay in the
        // view with no member left to remove it.
        picture_->removeFromParent();
        picture_ =
            hidden(addImage(view(), set_.picture(shown_), L::kPictureSize, L::kPictureFrame));
        listenOnPicture();
        answered_ = false;
        fade(number_, 0, kFadeOutDelay);
        for (auto& a : answers_) fade(a, 0, kFadeOutDelay);
        timeline_.after(
            kRelabelAt, [this] { relabel(); }, lifetime());
        fade(picture_, 1, fadeInStart + kPictureFadeInDelay);
        speakShownQuestionAfter(fadeInStart + kPictureFadeInDelay);
        for (auto& a : answers_) fade(a, 1, fadeInStart + kAnswersFadeInDelay);
    }

    // Reads the question shown now, so quick arrow taps end with texts, number and picture of
    // the last question chosen. The question text follows along so it always fits the picture.
    void relabel() {
        for (int i = 0; i < 4; ++i) answers_[i]->label = set_.answer(shown_, i + 1);
        questionText_->text = set_.text(shown_);
        number_->text = std::to_string(shown_);
        // changeQuestion() only fades the number out, so it has to be made visible again here.
        number_->alpha = 1;
        // A renewed number goes in front of everything.
        number_->removeFromParent();
        // number_ owns the node while it is out of the view, so it survives to be added again.
        view().add(number_);
    }

    // position must be 1 to 4, as it indexes the array directly.
    static Point answerCentre(int position) { return {L::kColumnX, L::kAnswerY[position - 1]}; }

    template <typename T>
    static std::shared_ptr<T> hidden(std::shared_ptr<T> node) {
        node->alpha = 0;
        return node;
    }

    void fade(const NodePtr& node, double alpha, double delayMs) {
        timeline_.tween(node, {.alpha = alpha}, delayMs, kFadeMs);
    }

    AppContext& ctx_;
    Timeline& timeline_;
    QuestionSet set_;
    AnswerVoices answerVoices_;
    // Stays within 1 to kQuestionsPerRun: create() checks the opening number, advance() caps it,
    // and the arrows wrap or stop.
    int shown_ = 1;
    bool answered_ = false;
    // Counts arrow taps; an answer's pending steps run only if no arrow came since.
    std::uint64_t arrowTaps_ = 0;
    // Counts entrances and changes of question; a pending reading runs only for the last.
    std::uint64_t questionChanges_ = 0;
    // Counts lights; a light goes out on its own only if no other came since.
    std::uint64_t lights_ = 0;

    std::shared_ptr<TextNode> questionText_;
    std::shared_ptr<ImageNode> pictureFrame_;
    std::shared_ptr<ImageNode> picture_;
    std::shared_ptr<ImageNode> spine_;
    std::shared_ptr<ButtonNode> previous_;
    std::shared_ptr<ImageNode> badge_;
    std::shared_ptr<TextNode> number_;
    std::shared_ptr<ButtonNode> next_;
    std::array<std::shared_ptr<ButtonNode>, 4> answers_;
};

}  // namespace

// Construction already chooses and loads the set and reads the rooms' word lists; the nodes come
// with create().
std::unique_ptr<Scene> makeQuizScene(AppContext& ctx) {
    return std::make_unique<QuizScene>(ctx);
}

}  // namespace lv
