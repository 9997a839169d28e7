#pragma once

#include <optional>
#include <span>
#include <string>

namespace lv {

struct GrownUpTexts;
struct ProgressTexts;

// Everything that differs between the languages the app speaks and shows. A new language is
// its data (a word field in the word lists, its voice files, its texts) and one row of these.
struct Language {
    const char* code;  // the suffix of its spoken-word and prompt files: "<word>-en.mp3"
    const char* name;  // the rooms' language button shows it
    int wordField;     // the position of its word among a word list item's fields
    // What the `languageValue` row and the child's progress rows hold for it. It is kept apart
    // from the word field so that a new language never moves what a database already holds.
    int storedValue;
    const char* systemName;  // the language part of a locale that picks it for the grown-ups
    // The question of the listening game says the word before its carrier phrase (沙发 "在哪里")
    // rather than after it ("Where is the" sofa).
    bool wordBeforeQuestion;
    // Characters of its words that the app's one font face must draw: the font test fails for a
    // face that lacks one, and the desktop asks fontconfig for a face that has them all
    // (platform/sdl/font_locator.cpp, which sits below the scenes and keeps its own copy).
    const char* fontSample;
    const GrownUpTexts* grownUpTexts;
    const ProgressTexts* progressTexts;
    // A number from 1 to 999 in words, as hundreds and what is below a hundred.
    std::string (*numberInWords)(int hundreds, int below);
};

// The languages in the order the language button goes through them. The first one stands in
// wherever nothing (or something unknown) says which: no stored value, a damaged one, a system
// language without texts. The table is given to the app, never read from outside input.
class Languages {
  public:
    explicit constexpr Languages(std::span<const Language> rows) : rows_(rows) {}

    std::span<const Language> all() const { return rows_; }
    const Language& first() const { return rows_.front(); }
    // The language after `language`; after the last, the first again.
    const Language& next(const Language& language) const;
    // The language stored as `value`, or null when no language is.
    const Language* stored(double value) const;
    // The stored value as a language; none or an unknown value (a hand-edited or damaged
    // database) reads as the first, so the room always has a word field to show.
    const Language& fromStored(std::optional<double> value) const;
    // The language of a code that Language::code gives; any other code reads as the first.
    const Language& fromCode(const std::string& code) const;
    // The language of a system language name (a locale or a language tag, any case), or of
    // the first in a colon-separated list of them that has texts; the first row for none.
    const Language& fromSystemName(const std::string& names) const;
    // The stored values in words, for a diagnostic: "3, 4 or 5".
    std::string storedValuesText() const;

  private:
    std::span<const Language> rows_;
};

}  // namespace lv
