/*
 * Writes the engine's current screen as JSON: the scene names, the background, then one object for
 * each node in the draw list. The node's kind selects both the cast and the extra keys, and the
 * shared geometry keys follow. writeDump fills an object its caller has opened, while dumpEngine
 * opens one itself and parses the text back, so both forms come from the same code.
 */
#include "platform/headless/dump.h"

#include "platform/engine/engine.h"
#include "platform/headless/json_line.h"
#include "platform/services/text_metrics.h"

namespace lv {

namespace {

// Expects the key to be written already, hence calls such as rgba(out.key("color"), c).
void rgba(JsonLine& out, Color c) {
    out.beginArray().integer(c.r).integer(c.g).integer(c.b).integer(c.a).endArray();
}

const char* kindName(NodeKind k) {
    switch (k) {
        case NodeKind::Image:
            return "image";
        case NodeKind::Text:
            return "text";
        case NodeKind::Rect:
            return "rect";
        case NodeKind::Sprite:
            return "sprite";
        case NodeKind::Button:
            return "button";
        case NodeKind::Group:
            return "group";
    }
    // Reached only by a value outside the enum, as the switch names every kind.
    return "group";
}

void element(JsonLine& out, const Node& n, TextMetrics& metrics) {
    out.beginObject();
    out.key("kind").text(kindName(n.kind));
    if (!n.id.empty()) out.key("id").text(n.id);
    // A copy, so that a measured text size can stand in without changing the node.
    Size size = n.size;
    switch (n.kind) {
        case NodeKind::Image:
            out.key("image").text(static_cast<const ImageNode&>(n).image);
            break;
        case NodeKind::Text: {
            const auto& t = static_cast<const TextNode&>(n);
            out.key("text").text(t.text);
            // Here and for button labels "size" is the font size; the element's extent goes out as
            // "w" and "h".
            out.key("size").number(t.fontSize);
            rgba(out.key("color"), t.color);
            // Text without a box takes its extent from the metrics, whatever n.size holds; boxed
            // text reports n.size.
            if (!t.box) size = metrics.measure(t.text, t.fontSize, t.bold);
            break;
        }
        case NodeKind::Rect:
            rgba(out.key("color"), static_cast<const RectNode&>(n).color);
            break;
        case NodeKind::Sprite: {
            const auto& s = static_cast<const SpriteNode&>(n);
            out.key("sheet").text(s.sheet.file);
            out.key("frame").integer(s.frame);
            break;
        }
        case NodeKind::Button: {
            const auto& b = static_cast<const ButtonNode&>(n);
            // Follows the pressed state, so a dump between touch down and up can show the pressed
            // image and label colour.
            out.key("image").text(b.currentImage());
            if (!b.label.empty()) {
                out.key("label").text(b.label);
                out.key("size").number(b.labelSize);
                rgba(out.key("color"), b.currentLabelColor());
            }
            break;
        }
        case NodeKind::Group:
            break;
    }
    // The centre, not a corner: x 200 with w 100 covers 150 to 250.
    out.key("x").number(n.pos.x);
    out.key("y").number(n.pos.y);
    out.key("w").number(size.w);
    out.key("h").number(size.h);
    out.key("alpha").number(n.alpha);
    out.key("rotation").number(n.rotation);
    // Text and rectangles report a colour of their own instead of a tint.
    if (n.kind == NodeKind::Image || n.kind == NodeKind::Button || n.kind == NodeKind::Sprite) {
        rgba(out.key("tint"), n.tint);
    }
    out.endObject();
}

}  // namespace

void writeDump(Engine& engine, TextMetrics& metrics, JsonLine& out) {
    out.key("scene").text(engine.scenes().currentName());
    out.key("held").beginArray();
    for (const auto& name : engine.scenes().heldNames()) out.text(name);
    out.endArray();
    const Color bg = engine.background();
    out.key("background").beginArray().integer(bg.r).integer(bg.g).integer(bg.b).endArray();
    out.key("elements").beginArray();
    // Keeps draw order, so where elements overlap the later one is in front.
    for (const Node* n : engine.drawList()) element(out, *n, metrics);
    out.endArray();
}

nlohmann::ordered_json dumpEngine(Engine& engine, TextMetrics& metrics) {
    JsonLine out;
    out.beginObject();
    writeDump(engine, metrics, out);
    out.endObject();
    // ordered_json keeps the keys in the order they were written; parse() throws if the text is
    // not valid JSON.
    return nlohmann::ordered_json::parse(out.str());
}

}  // namespace lv
