// What a room hands to the renderer: its background, its six objects and its extras, each
// drawn in canvas coordinates (the left page is x 0..512 of the 1024 x 768 canvas).
#pragma once

#include "kit.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace room_art {

struct Rect {
    double cx, cy, w, h;
    double left() const { return cx - w / 2; }
    double top() const { return cy - h / 2; }
};

struct Sheet {
    std::string file;
    double frameW, frameH;
    int frames;
    double sheetW, sheetH;
    Pt centre;  // the sprite's centre on the canvas
    int columns = 5;
};

struct Still {
    std::string file;
    Rect rect;
};

// Draws one object at frame k of its animation (k = 1 is the rest pose).
using ObjectDraw = std::function<void(const Ctx&, int k)>;
using PlainDraw = std::function<void(const Ctx&)>;

struct ObjectArt {
    std::string id;
    std::string english, malay, chinese;
    ObjectDraw draw;                  // in canvas coordinates
    std::optional<Still> still;       // laid over the big picture; absent means baked into it
    std::optional<Sheet> sheet;       // the tap's sprite sheet
    PlainDraw icon;                   // optional: what the button and quiz show instead of draw(1)
    bool bakedIntoBigPicture = true;  // false for objects that live in their own pictures
    PlainDraw stillDraw;              // optional: a still that differs from frame 1 (the stove,
                                      // whose sprite only adds flames over its still)
};

struct Pattern {
    std::string prefix;  // "blanket_pattern" -> blanket_pattern1.png ...
    int count;
    Rect rect;
    std::function<void(const Ctx&, int number)> draw;
};

struct Overlay {
    std::string file;
    Rect rect;  // its centre is written into the word list
    PlainDraw draw;
    int item;  // word list item that carries it (1-based)
};

struct RoomArt {
    std::string name;
    PlainDraw background;
    std::vector<ObjectArt> objects;  // grid order
    std::optional<Pattern> pattern;
    std::optional<Overlay> overlay;
};

RoomArt make_living_hall();
RoomArt make_bedroom();
RoomArt make_bathroom();
RoomArt make_kitchen();
RoomArt make_garden();

// The binder covers the left page from here on; sprites lie in front of it, so nothing of a
// sprite may reach past this line.
inline constexpr double kVisibleRight = 475.5;

// Every sprite frame leaves this much of its cell's rim empty: the renderer smooths up to the
// cell's edge, and with fractional cell sizes a pixel there is shared with the next cell.
inline constexpr double kCellMargin = 2;

// Whether the object's still stays on the page while its sprite plays over it.
inline bool keeps_still(const ObjectArt& o) {
    return o.still && (o.id == "lamp" || o.id == "stove");
}

}  // namespace room_art
