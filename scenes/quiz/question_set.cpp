/*
 * Loads a quiz set from XML and reads it by child position, counted from 1. Text, completeness and
 * correctness all go through question(), which gives null for an unread set or a number below 1,
 * so callers need no checks of their own. loadQuestionSet() reports what is lacking but returns
 * the set either way.
 */
#include "scenes/quiz/question_set.h"

#include "platform/services/services.h"

namespace lv {

std::string questionSetFile(int setNumber) {
    if (setNumber == 1) return "quiz/quiz.xml";
    return "quiz/quiz" + std::to_string(setNumber) + ".xml";
}

const XmlElement* QuestionSet::question(int n) const {
    // Numbers below 1 are stopped before the cast, which would turn a negative one into a huge
    // index.
    if (!root_ || n < 1) return nullptr;
    return root_->child(static_cast<std::size_t>(n));
}

std::string QuestionSet::field(int question, int position) const {
    const XmlElement* q = this->question(question);
    return q ? q->childText(static_cast<std::size_t>(position)) : std::string();
}

bool QuestionSet::complete(int question) const {
    const XmlElement* q = this->question(question);
    return q && q->children.size() >= 7;
}

bool QuestionSet::isRight(int question, const std::string& chosen) const {
    const XmlElement* q = this->question(question);
    // Without this test, an empty chosen text would equal the empty text of a missing seventh
    // child and count as right.
    if (!q || !q->child(7)) return false;
    return chosen == q->childText(7);
}

QuestionSet loadQuestionSet(int setNumber, const Services& services) {
    const std::string file = questionSetFile(setNumber);
    const auto path = services.asset(file);
    QuestionSet set(path ? loadXml(*path, &services.console) : std::nullopt);
    if (!set.loaded()) {
        services.console.print("quiz: set " + std::to_string(setNumber) + " (" + file +
                               ") could not be read; its questions stay empty");
        return set;
    }
    for (int n = 1; n <= kQuestionsPerRun; ++n) {
        const std::string which = "quiz: " + file + " question " + std::to_string(n);
        if (!set.complete(n)) {
            services.console.print(which + " is missing or incomplete");
            continue;
        }
        const std::string quoted = "picture \"" + set.picture(n) + "\"";
        const auto picture = services.asset(set.picture(n));
        // A name that gives no path and a path with no file behind it get separate messages.
        if (!picture) {
            services.console.print(which + ": " + quoted + ": " + kLeavesAssets + "; not shown");
        } else if (!services.system.isFile(*picture)) {
            services.console.print(which + ": " + quoted + " not found");
        }
    }
    return set;
}

}  // namespace lv
