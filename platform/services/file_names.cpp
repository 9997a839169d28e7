/*
 * Tests a name or rewrites text byte by byte, without regard to character encoding or to what is
 * on disk.
 */
#include "platform/services/file_names.h"

namespace lv {

bool isPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

std::string toPlainFileName(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // A two-byte UTF-8 letter gives "__", and "a b" and "a-b" both give "a_b".
        out += plain ? c : '_';
    }
    return out;
}

}  // namespace lv
