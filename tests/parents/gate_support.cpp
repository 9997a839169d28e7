/*
 * Finds the gate's number by writing out the question for each candidate until one equals the text
 * shown, and feeds scripts to the app line by line.
 */
#include "tests/parents/gate_support.h"

#include <sstream>

#include "scenes/languages/shipped_languages.h"
#include "scenes/parents/grown_up_texts.h"

namespace lv::test {

std::optional<int> askedNumber(TestApp& app) {
    auto question = app.find("gateQuestion");
    if (!question) return std::nullopt;
    const std::string text = (*question)["text"];
    for (const Language& language : shippedLanguages().all()) {
        for (int n = 100; n <= 999; ++n) {
            // Comparing whole questions spares the tests a parser of number words.
            if (gateQuestion(n, language) == text) return n;
        }
    }
    return std::nullopt;
}

void runLines(TestApp& app, const std::string& script) {
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) app.cmd(line);
}

}  // namespace lv::test
