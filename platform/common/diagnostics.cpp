/*
 * Sends lines to the console if one is set, otherwise to standard error; repeats are filtered by a
 * set of keys that is never emptied.
 */
#include "platform/common/diagnostics.h"

#include <iostream>

#include "platform/services/console.h"

namespace lv {

void Diagnostics::say(const std::string& line) {
    if (console_) {
        console_->print(line);
    } else {
        std::cerr << "lumavoc: " << line << "\n";
    }
}

void Diagnostics::once(const std::string& key, const std::string& line) {
    if (told_.insert(key).second) say(line);
}

}  // namespace lv
