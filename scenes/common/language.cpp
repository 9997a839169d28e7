#include "scenes/common/language.h"

namespace lv::language {

int next(int index) {
    return index >= kChinese ? kEnglish : index + 1;
}

std::string code(int index) {
    if (index == kEnglish) return "en";
    if (index == kMalay) return "my";
    return "cn";
}

std::string name(int index) {
    if (index == kEnglish) return "English";
    if (index == kMalay) return "Malay";
    return "Chinese";
}

bool isKnown(double stored) {
    return stored == kEnglish || stored == kMalay || stored == kChinese;
}

int fromStored(std::optional<double> stored) {
    if (!stored || !isKnown(*stored)) return kEnglish;
    return static_cast<int>(*stored);
}

}  // namespace lv::language
