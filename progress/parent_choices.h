#pragma once

#include <utility>

namespace lv {

// What a grown-up has switched in the parent area. A store that has never been told anything
// (a fresh install, or one written before the parent area existed) has everything on.
struct ParentChoices {
    bool music = true;
    bool sounds = true;  // sounds and spoken words
    bool banner = true;  // the banner in the rooms
    bool operator==(const ParentChoices&) const = default;
};

// The rows of the parentChoices table, one per switch, 1 for on.
inline constexpr std::pair<const char*, bool ParentChoices::*> kParentChoiceRows[] = {
    {"music", &ParentChoices::music},
    {"sounds", &ParentChoices::sounds},
    {"banner", &ParentChoices::banner},
};

}  // namespace lv
