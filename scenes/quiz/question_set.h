#pragma once

#include <optional>
#include <string>

#include "platform/services/xml.h"

namespace lv {

class Console;
struct Services;

// Only the first four questions of a set are ever asked or shown.
inline constexpr int kQuestionsPerRun = 4;
inline constexpr int kQuizSetCount = 5;

// The asset path of set 1 to 5: the first set's name carries no digit.
std::string questionSetFile(int setNumber);

// One loaded question set, read by position only: question n is the n-th child of the root,
// and its children are text, picture, answers 1 to 4 and the correct answer. A set that could
// not be read, a missing question or a missing child reads as empty text, so the quiz can
// still be played through and left.
class QuestionSet {
  public:
    QuestionSet() = default;
    explicit QuestionSet(std::optional<XmlElement> root) : root_(std::move(root)) {}

    bool loaded() const { return root_.has_value(); }

    std::string text(int question) const { return field(question, 1); }
    std::string picture(int question) const { return field(question, 2); }
    // Answer 1 to 4, the label of the answer button at that position.
    std::string answer(int question, int position) const { return field(question, 2 + position); }
    std::string correctAnswer(int question) const { return field(question, 7); }

    // Right when the text equals the correct answer character for character. A question
    // without a correct answer has no right answer.
    bool isRight(int question, const std::string& chosen) const;

    // True when the question exists with all seven children.
    bool complete(int question) const;

  private:
    const XmlElement* question(int n) const;
    std::string field(int question, int position) const;

    std::optional<XmlElement> root_;
};

// Reads set `setNumber` from the assets and prints a line for everything that would leave the
// quiz with an empty text or a blank picture.
QuestionSet loadQuestionSet(int setNumber, const Services& services);

}  // namespace lv
