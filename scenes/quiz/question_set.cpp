#include "scenes/quiz/question_set.h"

#include <filesystem>

#include "platform/services/services.h"

namespace lv {

std::string questionSetFile(int setNumber) {
    if (setNumber == 1) return "quiz/quiz.xml";
    return "quiz/quiz" + std::to_string(setNumber) + ".xml";
}

const XmlElement* QuestionSet::question(int n) const {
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
    if (!q || !q->child(7)) return false;
    return chosen == q->childText(7);
}

QuestionSet loadQuestionSet(int setNumber, const Services& services) {
    const std::string file = questionSetFile(setNumber);
    QuestionSet set(loadXml(services.asset(file), &services.console));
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
        std::error_code ec;
        if (!std::filesystem::is_regular_file(services.asset(set.picture(n)), ec)) {
            services.console.print(which + ": picture \"" + set.picture(n) + "\" not found");
        }
    }
    return set;
}

}  // namespace lv
