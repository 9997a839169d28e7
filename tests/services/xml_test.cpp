/*
 * Checks how XML text becomes a tree of elements with text, attributes and children counted from
 * one. Well-formed samples are parsed and the tree is compared with what is expected. Input that
 * cannot be read, whether malformed, nested too deeply or absent from disk, must give no tree and
 * exactly one console line. The tests share no state, and each one that looks at messages uses a
 * fresh console.
 */
#include "platform/services/xml.h"

#include <gtest/gtest.h>

#include "tests/support/console_lines.h"

#include <string>
#include <vector>

namespace lv {
namespace {

TEST(Xml, IndentationBetweenElementsIsNeverText) {
    auto flat = parseXml("<r><i><a>Sofa</a><b>沙发</b></i></r>");
    auto indented = parseXml("<r>\n  <i>\n    <a>Sofa</a>\n\t<b>沙发</b>\n  </i>\n</r>\n");
    ASSERT_TRUE(flat && indented);
    // Both trees go through the same checks, so line breaks, spaces and tabs between tags must
    // leave no trace in the indented one.
    for (const auto* root : {&*flat, &*indented}) {
        EXPECT_FALSE(root->text);
        ASSERT_EQ(root->children.size(), 1u);
        const XmlElement& item = root->children[0];
        EXPECT_FALSE(item.text);
        EXPECT_EQ(item.childText(1), "Sofa");
        EXPECT_EQ(item.childText(2), "沙发");
    }
}

struct TextCase {
    const char* xml;
    // An empty optional means the element has no text at all, which is distinct from an empty
    // string.
    std::optional<std::string> text;
};

TEST(Xml, TextRules) {
    const TextCase cases[] = {
        {"<a>  Toilet Paper </a>", "  Toilet Paper "},    // blanks inside the tags are kept
        {"<a>Salt &amp; Pepper</a>", "Salt & Pepper"},    // entities decoded
        {"<a>&#27700;&lt;&gt;</a>", "水<>"},              // character references too
        {"<a><![CDATA[ <b>&amp; ]]></a>", " <b>&amp; "},  // CDATA taken unchanged
        {"<a>one<b/>two</a>", "onetwo"},                  // runs joined in order
        {"<a>one<b/>   </a>", "one"},                     // a blank run is dropped
        {"<a/>", std::nullopt},                           // no data: no text
        {"<a>   </a>", std::nullopt},
    };
    for (const auto& c : cases) {
        auto root = parseXml(c.xml);
        ASSERT_TRUE(root) << c.xml;
        EXPECT_EQ(root->text, c.text) << c.xml;
    }
}

// The comment at the end is not counted, which leaves three children. A position outside 1 to 3
// gives a null child, while childText gives an empty string both there and for an element without
// text, so it cannot tell the two apart.
TEST(Xml, ChildrenByPositionFromOne) {
    auto root = parseXml(R"(<r x="1"><p/><q k="v">two</q><p>three</p><!-- note --></r>)");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->children.size(), 3u);
    EXPECT_EQ(root->child(0), nullptr);
    EXPECT_EQ(root->child(4), nullptr);
    EXPECT_EQ(root->childText(1), "");
    EXPECT_EQ(root->childText(2), "two");
    EXPECT_EQ(root->childText(3), "three");
    EXPECT_EQ(root->childText(9), "");
    EXPECT_EQ(root->child(2)->attributes.at("k"), "v");
}

TEST(Xml, MalformedDocumentsGiveNoTree) {
    // In order: crossed tags, an end tag with no start, tags left open, no input, text without an
    // element, and an extra end tag after the root has closed.
    for (const char* bad : {"<a><b></a></b>", "</a>", "<a><b>", "", "just text", "<a></a></b>"}) {
        test::ConsoleLines console;
        EXPECT_FALSE(parseXml(bad, &console, "t.xml")) << bad;
        EXPECT_EQ(console.lines.size(), 1u) << bad;
    }
}

// Builds depth elements, one inside the other, with the text in the innermost. Each level takes 7
// characters, so a depth of 1000000 gives about 7 MB of input.
std::string nested(std::size_t depth) {
    std::string xml;
    for (std::size_t i = 0; i < depth; ++i) xml += "<a>";
    xml += "deep";
    for (std::size_t i = 0; i < depth; ++i) xml += "</a>";
    return xml;
}

// Nesting far deeper than any word list or quiz set is refused with one line, however deep it
// goes, instead of running out of stack; nesting a little past what the files use still reads.
TEST(Xml, NestingDepthIsBounded) {
    {
        test::ConsoleLines console;
        auto root = parseXml(nested(100), &console, "t.xml");
        ASSERT_TRUE(root);
        const XmlElement* e = &*root;
        // The root is level 1, so 99 steps down reach the hundredth element, which holds the text.
        for (int level = 1; level < 100; ++level) e = e->child(1);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->text, "deep");
        EXPECT_TRUE(console.lines.empty());
    }
    for (std::size_t depth : {std::size_t{5000}, std::size_t{50000}, std::size_t{1000000}}) {
        test::ConsoleLines console;
        EXPECT_FALSE(parseXml(nested(depth), &console, "t.xml")) << depth;
        ASSERT_EQ(console.lines.size(), 1u) << depth;
        // The single line has to name the document and give the nesting as the reason, so that it
        // is not mistaken for a syntax error.
        EXPECT_NE(console.lines[0].find("t.xml"), std::string::npos) << console.lines[0];
        EXPECT_NE(console.lines[0].find("nested"), std::string::npos) << console.lines[0];
    }
}

TEST(Xml, MissingFileSaysWhy) {
    test::ConsoleLines console;
    EXPECT_FALSE(loadXml("/nonexistent/dir/data.xml", &console));
    ASSERT_EQ(console.lines.size(), 1u);
    // The reason is the system's own wording for a path that does not exist.
    EXPECT_NE(console.lines[0].find("No such file"), std::string::npos);
}

}  // namespace
}  // namespace lv
