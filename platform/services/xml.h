#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lv {

class Console;

// One element of an XML file as the app reads it. Consumers address children by position,
// counted from 1, and read their text.
struct XmlElement {
    std::string name;
    // The character data directly inside the element: runs that are only white space are
    // dropped, other runs are kept whole and joined; entities decoded, CDATA unchanged.
    std::optional<std::string> text;
    std::map<std::string, std::string> attributes;
    std::vector<XmlElement> children;

    // Child n, counted from 1, or null.
    const XmlElement* child(std::size_t n) const;
    // The text of child n, or "" when it or its text is missing.
    std::string childText(std::size_t n) const;
};

// Reads a whole document and gives its root element. A file that cannot be opened or is
// malformed gives nothing, with a line on the console.
std::optional<XmlElement> parseXml(const std::string& text, Console* console = nullptr,
                                   const std::string& what = "XML");
std::optional<XmlElement> loadXml(const std::string& path, Console* console);

}  // namespace lv
