#pragma once

#include <optional>
#include <string>

#include "tests/support/test_app.h"

namespace lv::test {

// The number the parental gate now shown asks for, read back from its question in any of the
// three languages, as a grown-up would read it; none when no gate is shown or the question
// does not name a number from 100 to 999.
std::optional<int> askedNumber(TestApp& app);

// Runs each line of `script` as a command.
void runLines(TestApp& app, const std::string& script);

}  // namespace lv::test
