#pragma once

namespace lv {

// What a grown-up has switched in the parent area. A store that has never been told anything
// (a fresh install, or one written before the parent area existed) has each switch at its
// default: the sounds and the banner on, the pictures stretched over the whole screen.
struct ParentChoices {
    bool music = true;
    bool sounds = true;      // sounds and spoken words
    bool banner = true;      // the banner in the rooms
    bool keepShape = false;  // the frame fitted inside the screen rather than stretched over it
    bool operator==(const ParentChoices&) const = default;
};

// The rows of the parentChoices table, one per switch, 1 for on. A switch that is off unless
// chosen has a row only while it is on, so that a store where it was never switched on holds
// exactly the rows it held before the switch existed.
struct ParentChoiceRow {
    const char* name;
    bool ParentChoices::*field;
    bool byDefault;
};
inline constexpr ParentChoiceRow kParentChoiceRows[] = {
    {"music", &ParentChoices::music, true},
    {"sounds", &ParentChoices::sounds, true},
    {"banner", &ParentChoices::banner, true},
    {"keepShape", &ParentChoices::keepShape, false},
};

}  // namespace lv
