#include "platform/services/xml.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "platform/services/console.h"

namespace lv {

const XmlElement* XmlElement::child(std::size_t n) const {
    if (n < 1 || n > children.size()) return nullptr;
    return &children[n - 1];
}

std::string XmlElement::childText(std::size_t n) const {
    const XmlElement* c = child(n);
    return c && c->text ? *c->text : std::string();
}

namespace {

// The word lists and quiz sets are three elements deep. Anything nested past this is no file of
// the app's; refusing it keeps the conversion below, and the tree's own copies and destruction,
// which recurse once per level, within a small stack.
constexpr std::size_t kMaxDepth = 256;

// False when an element below `node` lies deeper than kMaxDepth; `e` is then incomplete.
bool convert(const pugi::xml_node& node, std::size_t depth, XmlElement& e) {
    e.name = node.name();
    for (const auto& attr : node.attributes()) e.attributes[attr.name()] = attr.value();
    for (const auto& child : node.children()) {
        switch (child.type()) {
            case pugi::node_element:
                if (depth == kMaxDepth) return false;
                if (!convert(child, depth + 1, e.children.emplace_back())) return false;
                break;
            case pugi::node_pcdata:
            case pugi::node_cdata:
                // Appended in place: rebuilding the text for each run made many runs quadratic.
                if (!e.text) e.text.emplace();
                e.text->append(child.value());
                break;
            default:
                break;
        }
    }
    return true;
}

}  // namespace

std::optional<XmlElement> parseXml(const std::string& text, Console* console,
                                   const std::string& what) {
    pugi::xml_document doc;
    // The default parse drops runs of character data that are only white space and keeps
    // every other run as written, which is the reading the word lists and quiz sets rely on.
    const unsigned flags = pugi::parse_default & ~pugi::parse_wconv_attribute;
    const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), flags);
    if (!result) {
        if (console) {
            console->print(what + ": malformed XML at offset " + std::to_string(result.offset) +
                           ": " + result.description());
        }
        return std::nullopt;
    }
    pugi::xml_node root = doc.document_element();
    if (!root) {
        if (console) console->print(what + ": no root element");
        return std::nullopt;
    }
    XmlElement tree;
    if (!convert(root, 1, tree)) {
        if (console) {
            console->print(what + ": elements nested more than " + std::to_string(kMaxDepth) +
                           " deep; not read");
        }
        return std::nullopt;
    }
    return tree;
}

std::optional<XmlElement> loadXml(const std::string& path, Console* console) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (console) console->print(path + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return parseXml(buffer.str(), console, path);
}

}  // namespace lv
