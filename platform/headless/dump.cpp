#include "platform/headless/dump.h"

#include "platform/engine/engine.h"
#include "platform/headless/recorder.h"
#include "platform/services/text_metrics.h"

namespace lv {

namespace {

using Json = nlohmann::ordered_json;

Json rgba(Color c) {
    return Json::array({c.r, c.g, c.b, c.a});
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
    return "group";
}

Json element(const Node& n, TextMetrics& metrics) {
    Json e;
    e["kind"] = kindName(n.kind);
    if (!n.id.empty()) e["id"] = n.id;
    Size size = n.size;
    switch (n.kind) {
        case NodeKind::Image:
            e["image"] = static_cast<const ImageNode&>(n).image;
            break;
        case NodeKind::Text: {
            const auto& t = static_cast<const TextNode&>(n);
            e["text"] = t.text;
            e["size"] = Recorder::number(t.fontSize);
            e["color"] = rgba(t.color);
            if (!t.box) size = metrics.measure(t.text, t.fontSize, t.bold);
            break;
        }
        case NodeKind::Rect:
            e["color"] = rgba(static_cast<const RectNode&>(n).color);
            break;
        case NodeKind::Sprite: {
            const auto& s = static_cast<const SpriteNode&>(n);
            e["sheet"] = s.sheet.file;
            e["frame"] = s.frame;
            break;
        }
        case NodeKind::Button: {
            const auto& b = static_cast<const ButtonNode&>(n);
            e["image"] = b.currentImage();
            if (!b.label.empty()) {
                e["label"] = b.label;
                e["size"] = Recorder::number(b.labelSize);
                e["color"] = rgba(b.currentLabelColor());
            }
            break;
        }
        case NodeKind::Group:
            break;
    }
    e["x"] = Recorder::number(n.pos.x);
    e["y"] = Recorder::number(n.pos.y);
    e["w"] = Recorder::number(size.w);
    e["h"] = Recorder::number(size.h);
    e["alpha"] = Recorder::number(n.alpha);
    e["rotation"] = Recorder::number(n.rotation);
    if (n.kind == NodeKind::Image || n.kind == NodeKind::Button || n.kind == NodeKind::Sprite) {
        e["tint"] = rgba(n.tint);
    }
    return e;
}

}  // namespace

nlohmann::ordered_json dumpEngine(Engine& engine, TextMetrics& metrics) {
    Json d;
    d["scene"] = engine.scenes().currentName();
    d["held"] = engine.scenes().heldNames();
    const Color bg = engine.background();
    d["background"] = Json::array({bg.r, bg.g, bg.b});
    Json elements = Json::array();
    for (const Node* n : engine.drawList()) elements.push_back(element(*n, metrics));
    d["elements"] = std::move(elements);
    return d;
}

}  // namespace lv
