#pragma once

#include <optional>
#include <string>

namespace lv::language {

// A language index is the position of the word among a word list item's fields.
inline constexpr int kEnglish = 3;
inline constexpr int kMalay = 4;
inline constexpr int kChinese = 5;

// The language button cycles English, Malay, Chinese, English...
int next(int index);
// "en", "my", and "cn" for anything else: the suffix of the spoken-word files.
std::string code(int index);
// The language button's label.
std::string name(int index);
// The stored value as a language index. Anything but 3, 4 or 5 (a hand-edited or damaged
// database) reads as English, so the room always has a word field to show.
int fromStored(std::optional<double> stored);
bool isKnown(double stored);

}  // namespace lv::language
