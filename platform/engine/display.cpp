/*
 * Builds display nodes from plain descriptions and hands each to its parent group, which puts it
 * in front of the children already there. Positions are stored as centres, so images and
 * rectangles given by their top left corner are converted on the way. A sprite is also registered
 * with the timeline, which moves its frames on.
 */
#include "platform/engine/display.h"

#include "platform/engine/timeline.h"

namespace lv {

namespace {

Point centreOf(Size size, Point at, Placement placement) {
    // A 100 x 40 element with its corner at (10, 20) gets the centre (60, 40).
    if (placement == Placement::TopLeft) return {at.x + size.w / 2, at.y + size.h / 2};
    return at;
}

}  // namespace

std::shared_ptr<ImageNode> addImage(GroupNode& parent, const std::string& image, Size size,
                                    Point at, Placement placement) {
    auto node = std::make_shared<ImageNode>();
    node->image = image;
    node->size = size;
    node->pos = centreOf(size, at, placement);
    return parent.add(node);
}

std::shared_ptr<RectNode> addRect(GroupNode& parent, Size size, Point at, Color color,
                                  Placement placement) {
    auto node = std::make_shared<RectNode>();
    node->size = size;
    node->pos = centreOf(size, at, placement);
    node->color = color;
    return parent.add(node);
}

std::shared_ptr<TextNode> addText(GroupNode& parent, const std::string& text, Point at,
                                  TextStyle style) {
    auto node = std::make_shared<TextNode>();
    node->text = text;
    node->pos = at;
    node->fontSize = style.fontSize;
    node->color = style.color;
    node->bold = style.bold;
    node->box = style.box;
    // The wrapping box doubles as the node's size, the area that contains() tests; without a box
    // the size keeps its default.
    if (style.box) node->size = *style.box;
    return parent.add(node);
}

// The spec is taken by value so that its strings and callback can be moved into the node. With no
// onRelease the button still claims touches, and so shields what lies under it.
std::shared_ptr<ButtonNode> addButton(GroupNode& parent, ButtonSpec button) {
    auto node = std::make_shared<ButtonNode>();
    node->id = std::move(button.id);
    node->normalImage = std::move(button.normalImage);
    node->pressedImage = std::move(button.pressedImage);
    node->size = button.size;
    node->pos = button.at;
    node->label = std::move(button.label);
    node->labelSize = button.labelSize;
    node->labelOffset = button.labelOffset;
    node->labelColor = button.labelColor;
    node->labelPressedColor = button.labelPressedColor;
    node->labelBold = button.labelBold;
    node->onRelease = std::move(button.onRelease);
    return parent.add(node);
}

std::shared_ptr<SpriteNode> addSprite(GroupNode& parent, Timeline& timeline,
                                      const SpriteSheetSpec& sheet,
                                      const SpriteSequenceSpec& sequence, Point at) {
    auto node = std::make_shared<SpriteNode>();
    node->sheet = sheet;
    node->sequence = sequence;
    // One frame's size, not the whole sheet's.
    node->size = {sheet.frameWidth, sheet.frameHeight};
    node->pos = at;
    // The start time is set before the timeline gets the sprite, so it is tracked with its own
    // start from the outset.
    node->startMs = timeline.now();
    timeline.track(node);
    return parent.add(node);
}

}  // namespace lv
