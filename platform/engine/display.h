#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/node.h"

namespace lv {

class Timeline;

enum class Placement { Centre, TopLeft };

// Small constructors for display elements. Each puts its element in front of everything in
// `parent` and hands it back.

std::shared_ptr<ImageNode> addImage(GroupNode& parent, const std::string& image, Size size,
                                    Point at, Placement placement = Placement::Centre);

std::shared_ptr<RectNode> addRect(GroupNode& parent, Size size, Point at, Color color,
                                  Placement placement = Placement::Centre);

struct TextStyle {
    double fontSize = 20;
    Color color = kWhite;
    bool bold = false;
    std::optional<Size> box;  // wrap inside this box; none: one line
};
std::shared_ptr<TextNode> addText(GroupNode& parent, const std::string& text, Point at,
                                  TextStyle style);

struct ButtonSpec {
    std::string id;
    std::string normalImage;
    std::string pressedImage;
    Size size;
    Point at;
    std::string label;
    double labelSize = 20;
    Point labelOffset;  // y downward from the centre
    Color labelColor = kWhite;
    Color labelPressedColor = kWhite;
    bool labelBold = false;
    std::function<void()> onRelease;  // none: the button does nothing
};
std::shared_ptr<ButtonNode> addButton(GroupNode& parent, ButtonSpec button);

// Starts playing at the timeline's current time; the timeline keeps its frame current.
std::shared_ptr<SpriteNode> addSprite(GroupNode& parent, Timeline& timeline,
                                      const SpriteSheetSpec& sheet,
                                      const SpriteSequenceSpec& sequence, Point at);

}  // namespace lv
