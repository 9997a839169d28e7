#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/sprite_frames.h"

namespace lv {

enum class NodeKind { Group, Image, Text, Rect, Sprite, Button };

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    Point at;
};

// What a touch handler says about a touch it has seen.
enum class TouchResult { PassOn, Claim };

class GroupNode;

// One element of the display tree. Plain data: the scene sets fields directly, the engine's
// tweens animate them, the backends draw them. Positions are centres on the canvas.
class Node : public std::enable_shared_from_this<Node> {
  public:
    explicit Node(NodeKind kind) : kind(kind) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const NodeKind kind;
    std::string id;
    Point pos;
    Size size;
    double alpha = 1;
    double rotation = 0;  // degrees, about the centre
    Color tint = kNoTint;

    // Optional raw touch handler, called front to back. Buttons have their own handling.
    std::function<TouchResult(const TouchEvent&)> onTouch;
    // A fully transparent element takes no touches unless it says so (an overlay that is
    // still fading in must already catch the touch that dismisses it).
    bool touchableWhenTransparent = false;

    GroupNode* parent() const { return parent_; }
    // Takes the node out of its group: it is no longer drawn, dumped or touched.
    void removeFromParent();
    bool contains(Point p) const;

  private:
    friend class GroupNode;
    GroupNode* parent_ = nullptr;
};

using NodePtr = std::shared_ptr<Node>;

// A container. Its children are drawn in order, the last in front. A group has no position of
// its own: children carry canvas coordinates.
class GroupNode : public Node {
  public:
    GroupNode() : Node(NodeKind::Group) {}
    ~GroupNode() override;

    // Puts the node in front of everything in this group.
    template <typename T>
    std::shared_ptr<T> add(std::shared_ptr<T> node) {
        adopt(node);
        return node;
    }
    void remove(Node& node);
    void clear();
    const std::vector<NodePtr>& children() const { return children_; }

  private:
    void adopt(NodePtr node);
    std::vector<NodePtr> children_;
};

class ImageNode : public Node {
  public:
    ImageNode() : Node(NodeKind::Image) {}
    std::string image;  // asset path
};

class TextNode : public Node {
  public:
    TextNode() : Node(NodeKind::Text) {}
    std::string text;
    double fontSize = 20;
    Color color = kWhite;
    bool bold = false;
    // With a box the text wraps inside it (left aligned, from the top); without one it is a
    // single line centred on `pos` and its size is measured when drawn or dumped.
    std::optional<Size> box;
};

class RectNode : public Node {
  public:
    RectNode() : Node(NodeKind::Rect) {}
    Color color = kWhite;
};

class SpriteNode : public Node {
  public:
    SpriteNode() : Node(NodeKind::Sprite) {}
    SpriteSheetSpec sheet;
    SpriteSequenceSpec sequence;
    double startMs = 0;  // clock time the sprite started playing
    int frame = 1;       // the frame shown now; kept current by the timeline
    void updateFrame(double nowMs) { frame = sequence.frameAt(nowMs - startMs); }
};

class ButtonNode : public Node {
  public:
    ButtonNode() : Node(NodeKind::Button) {}
    std::string normalImage;
    std::string pressedImage;
    std::string label;
    double labelSize = 20;
    Point labelOffset;  // from the button's centre, y downward
    Color labelColor = kWhite;
    Color labelPressedColor = kWhite;
    bool labelBold = false;
    bool pressed = false;
    // Runs when a touch that began on the button ends inside it. Empty: an inactive button.
    std::function<void()> onRelease;

    const std::string& currentImage() const { return pressed ? pressedImage : normalImage; }
    Color currentLabelColor() const { return pressed ? labelPressedColor : labelColor; }
};

}  // namespace lv
