/*
 * Tests how word list XML becomes words, asset names and overlay centres, and how a language is
 * chosen. readList() parses a literal into a WordList, whose items are asked for by position, with
 * a Language picking the word field. The last two tests cover that language table itself: its
 * codes, its cycle and the fallback for stored values it doesn't know. No app or asset folder is
 * needed.
 */
#include "scenes/rooms/word_list.h"

#include <gtest/gtest.h>

#include "scenes/common/language.h"
#include "scenes/languages/shipped_languages.h"
#include "tests/rooms/room_fixture.h"
#include "tests/support/shipped_language.h"

namespace lv {
namespace {

WordList readList(const std::string& xml) {
    auto root = parseXml(xml);
    // EXPECT, because ASSERT can't be used in a function that returns a value. A parse failure
    // gives an empty list, which the callers' later checks then reject.
    EXPECT_TRUE(root) << xml;
    return root ? WordList::read(*root) : WordList{};
}

std::string allFields(const WordList& list) {
    std::string out;
    for (const auto& item : list.items) {
        for (const auto& f : item.fields) out += f.value_or("<none>") + "|";
        out += "\n";
    }
    return out;
}

TEST(WordList, IndentedAndOneLineListsReadAlike) {
    const auto& items = test::houseWords().at("Bedroom");
    const std::string indented = test::wordListXml(items);
    const std::string flat = test::wordListXml(items, /*oneLine=*/true);
    // First and last line break at the same place means there is no second one.
    ASSERT_EQ(flat.find('\n'), flat.rfind('\n'));  // only the declaration's line break
    const WordList a = readList(indented);
    const WordList b = readList(flat);
    ASSERT_EQ(a.items.size(), 6u);
    EXPECT_EQ(allFields(a), allFields(b));
    // Positions count from one, so item(3) is the bolster, and stored value 4 selects Malay.
    EXPECT_EQ(a.item(3)->word(test::shipped(4)), "Bantal Peluk");
    EXPECT_EQ(a.item(1)->field(WordItem::kOverlayFile), "overlay_bed.png");
    EXPECT_FALSE(a.item(2)->field(WordItem::kOverlayFile));  // an empty element has no text
}

TEST(WordList, FieldsByPositionOnly) {
    // Other tag names, attributes and a seventh item change nothing.
    const WordList list = readList(R"(<list lang="all">
        <thing a="1"><x>i1.png</x><y/><z>One</z><z>Satu</z><z>一</z></thing>
        <b><p>i2.png</p><p></p><p>Two</p><p>Dua</p><p>二</p></b>
        <c><q>i3.png</q><q/><q>Three</q><q>Tiga</q><q>三</q></c>
        <d><q>i4.png</q><q/><q>Four</q><q>Empat</q><q>四</q></d>
        <e><q>i5.png</q><q/><q>Five</q><q>Lima</q><q>五</q></e>
        <f><q>i6.png</q><q/><q>Six</q><q>Enam</q><q>六</q></f>
        <g><q>i7.png</q><q/><q>Seven</q><q>Tujuh</q><q>七</q></g>
    </list>)");
    // Seven items go in and six are kept, so position 7 gives null just like position 0, which
    // lies before the first.
    ASSERT_EQ(list.items.size(), 6u);
    EXPECT_EQ(list.item(7), nullptr);
    EXPECT_EQ(list.item(0), nullptr);
    // The empty second element still takes up a place. In the first item the three z elements are
    // therefore fields 3, 4 and 5, told apart by order alone.
    EXPECT_EQ(list.item(1)->word(test::shipped(3)), "One");
    EXPECT_EQ(list.item(2)->word(test::shipped(4)), "Dua");
    EXPECT_EQ(list.item(6)->word(test::shipped(5)), "六");
    EXPECT_EQ(iconAsset("Kitchen", list.item(6)), "Kitchen/i6.png");
}

TEST(WordList, WordsAreTakenAsWrittenIntoLabelsAndSoundNames) {
    const WordList list = readList(
        "<w><i><a>icon_toilet_paper.png</a><b/><c>  Toilet Paper </c>"
        "<d>Kertas Tandas</d><e>卫生纸</e></i>"
        "<i><a>salt.png</a><b/><c>Salt &amp; Pepper</c><d>Garam</d><e>盐</e></i></w>");
    const WordItem* paper = list.item(1);
    ASSERT_TRUE(paper);
    EXPECT_EQ(paper->word(test::shipped(3)), "  Toilet Paper ");
    // The name is room, slash, word, hyphen, code and ".mp3", with the word's spaces kept: two
    // before "Toilet" and one after "Paper". A sound file must match them exactly.
    EXPECT_EQ(soundAsset("Bathroom", paper, test::shipped(3)), "Bathroom/  Toilet Paper -en.mp3");
    EXPECT_EQ(soundAsset("Bathroom", paper, test::shipped(4)), "Bathroom/Kertas Tandas-my.mp3");
    EXPECT_EQ(soundAsset("Bathroom", paper, test::shipped(5)), "Bathroom/卫生纸-cn.mp3");
    // The parser has already decoded the entity, so label and file name both carry a plain
    // ampersand.
    EXPECT_EQ(list.item(2)->word(test::shipped(3)), "Salt & Pepper");
    EXPECT_EQ(soundAsset("Kitchen", list.item(2), test::shipped(3)),
              "Kitchen/Salt & Pepper-en.mp3");
}

TEST(WordList, DerivedNamesAreEmptyWhereTheirFieldIsMissing) {
    const WordList list = readList("<w><i><a>icon.png</a></i></w>");
    EXPECT_EQ(iconAsset("Garden", list.item(1)), "Garden/icon.png");
    EXPECT_EQ(overlayAsset("Garden", list.item(1)), "");
    EXPECT_EQ(soundAsset("Garden", list.item(1), test::shipped(3)), "");
    // The list has one item, so item(2) is null. The name functions accept that and give an empty
    // name, which spares callers a check of their own.
    EXPECT_EQ(iconAsset("Garden", list.item(2)), "");
    EXPECT_EQ(soundAsset("Garden", nullptr, test::shipped(3)), "");
}

TEST(WordList, OverlayCentreIsTwoDecimalNumbers) {
    struct Case {
        const char* x;
        const char* y;
        std::optional<Point> centre;
    };
    // Blanks and line breaks around a number are allowed, but anything else after it, as in
    // "10px", spoils it. NaN and infinities are refused though they can be read as doubles, and
    // 1e400 is too large for one.
    const Case cases[] = {
        {"250.5", "530", Point{250.5, 530}}, {" 12 ", "\n34.25\n", Point{12, 34.25}},
        {"-3", "0", Point{-3, 0}},           {"abc", "10", std::nullopt},
        {"10px", "10", std::nullopt},        {"", "10", std::nullopt},
        {"nan", "10", std::nullopt},         {"10", "inf", std::nullopt},
        {"-Infinity", "10", std::nullopt},   {"1e400", "10", std::nullopt},
    };
    for (const auto& c : cases) {
        WordItem item{{"i.png", "o.png", "A", "B", "C", std::string(c.x), std::string(c.y)}};
        // An empty x stands for a field that is absent, the way the reader leaves an empty
        // element. Index 5 is overlay x, the sixth field.
        if (std::string(c.x).empty()) item.fields[5].reset();
        const auto centre = item.overlayCentre();
        // Once this holds, a centre that was found also has an expected one, so c.centre can be
        // dereferenced below. The fractions used, .5 and .25, are exact in binary, so plain
        // equality will do.
        ASSERT_EQ(centre.has_value(), c.centre.has_value()) << c.x << "," << c.y;
        if (centre) {
            EXPECT_EQ(centre->x, c.centre->x);
            EXPECT_EQ(centre->y, c.centre->y);
        }
    }
    // With x but no y there is no centre.
    EXPECT_FALSE((WordItem{{"i.png", "o.png", "A", "B", "C", "1"}}).overlayCentre());
}

TEST(Language, ShippedCodesNamesStoredValuesAndCycle) {
    struct Case {
        int stored;
        const char* code;
        const char* name;
        int wordField;
        int next;
    };
    // Each row's last number is the stored value that follows it in the cycle: 3 to 4, 4 to 5, and
    // 5 back to 3.
    const Case cases[] = {
        {3, "en", "English", 3, 4}, {4, "my", "Malay", 4, 5}, {5, "cn", "Chinese", 5, 3}};
    const Languages& languages = shippedLanguages();
    // Stops on a different count, since the loop indexes all() by the rows of this table.
    ASSERT_EQ(languages.all().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Language& language = languages.all()[i];
        EXPECT_EQ(language.storedValue, c.stored) << c.name;
        EXPECT_STREQ(language.code, c.code) << c.name;
        EXPECT_STREQ(language.name, c.name) << c.name;
        EXPECT_EQ(language.wordField, c.wordField) << c.name;
        EXPECT_EQ(languages.next(language).storedValue, c.next) << c.name;
        // Compares addresses: fromCode() must return the table's own entry, not an equal copy.
        EXPECT_EQ(&languages.fromCode(c.code), &language) << c.name;
    }
    // Any other code, as an old build might have kept, speaks the first language.
    EXPECT_EQ(&languages.fromCode("xx"), &languages.first());
    EXPECT_EQ(languages.storedValuesText(), "3, 4 or 5");
}

TEST(Language, StoredValuesOutsideThreeToFiveReadAsEnglish) {
    const std::pair<std::optional<double>, int> cases[] = {
        {3, 3}, {4, 4}, {5, 5}, {std::nullopt, 3}, {0, 3}, {2, 3}, {6, 3}, {4.5, 3}, {-4, 3}};
    for (const auto& [stored, index] : cases) {
        EXPECT_EQ(shippedLanguages().fromStored(stored).storedValue, index) << stored.value_or(-99);
        // fromStored() falls back to English where stored() gives null, so a pointer is expected
        // only when the value is its own index. 4.5 reads as 3 and must give null; an absent value
        // is passed as -99, which no language has.
        EXPECT_EQ(shippedLanguages().stored(stored.value_or(-99)) != nullptr,
                  stored && *stored == index)
            << stored.value_or(-99);
    }
}

}  // namespace
}  // namespace lv
