// The quiz reads its sets by position only and compares answers character for character, so a
// typo in a shipped set silently makes a question unanswerable. These checks catch that.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace {

// Ends in a slash, so the set's path is appended directly.
const std::string kAssets = std::string(LUMAVOC_SOURCE_DIR) + "/assets/";

// The object part of a picture's file name, in lower case with underscores.
const std::set<std::string> kObjectIds{
    "sofa",         "cabinet", "curtain", "lamp",  "telephone", "television", "bed",  "blanket",
    "bolster",      "fan",     "pillow",  "table", "pail",      "shampoo",    "sink", "toilet",
    "toilet_paper", "towel",   "stove",   "fork",  "kettle",    "knife",      "oven", "spoon",
    "drain",        "grass",   "flowers", "house", "letterbox", "tree"};

// The same thirty objects as answer texts. Case and spaces count: "Toilet Paper" here is
// "toilet_paper" above.
const std::set<std::string> kObjectWords{
    "Sofa",         "Cabinet", "Curtain", "Lamp",  "Telephone", "Television", "Bed",  "Blanket",
    "Bolster",      "Fan",     "Pillow",  "Table", "Pail",      "Shampoo",    "Sink", "Toilet",
    "Toilet Paper", "Towel",   "Stove",   "Fork",  "Kettle",    "Knife",      "Oven", "Spoon",
    "Drain",        "Grass",   "Flowers", "House", "Letterbox", "Tree"};

// What the quiz sees of one question: the texts of its element children, in order.
std::vector<std::string> fieldsOf(const pugi::xml_node& question) {
    // Comments and loose text are skipped, but an element without text still adds an empty string,
    // so later fields keep their positions.
    std::vector<std::string> fields;
    for (const pugi::xml_node& child : question.children()) {
        if (child.type() == pugi::node_element) fields.emplace_back(child.text().get());
    }
    return fields;
}

class ShippedQuizSet : public testing::TestWithParam<const char*> {};

TEST_P(ShippedQuizSet, HasFourAskableQuestionsThatFitTheirFrames) {
    pugi::xml_document doc;
    const std::string path = kAssets + GetParam();
    ASSERT_TRUE(doc.load_file(path.c_str())) << path;
    const pugi::xml_node root = doc.document_element();

    std::vector<pugi::xml_node> questions;
    for (const pugi::xml_node& q : root.children()) {
        if (q.type() == pugi::node_element) questions.push_back(q);
    }
    // A set may hold more questions, but only the first four are checked below.
    ASSERT_GE(questions.size(), 4u);

    // Distinct positions of the right answer: 0, 2, 2, 3 gives three and passes, while 0, 0, 2, 2
    // gives two and fails.
    std::set<std::size_t> rightPositions;
    for (std::size_t n = 0; n < 4; ++n) {
        SCOPED_TRACE("question " + std::to_string(n + 1));
        const auto fields = fieldsOf(questions[n]);
        // Field 0 is the question, 1 the picture, 2 to 5 the answers and 6 the right answer. Fewer
        // than seven would make the indexing below run past the end.
        ASSERT_GE(fields.size(), 7u);
        EXPECT_FALSE(fields[0].empty());
        // The length is counted in bytes, not in letters.
        EXPECT_LE(fields[0].size(), 22u) << fields[0];

        const std::string& picture = fields[1];
        ASSERT_TRUE(picture.starts_with("quiz/pic_") && picture.ends_with(".png")) << picture;
        // The prefix has 9 characters and the ending 4, hence 13: "quiz/pic_sofa.png" has 17, so 4
        // characters from position 9 give "sofa".
        EXPECT_TRUE(kObjectIds.contains(picture.substr(9, picture.size() - 13))) << picture;

        const std::vector<std::string> answers(fields.begin() + 2, fields.begin() + 6);
        for (const std::string& answer : answers) {
            EXPECT_LE(answer.size(), 14u) << answer;
            EXPECT_TRUE(kObjectWords.contains(answer)) << answer;
        }
        // None would leave the question without a right choice, and two would show the same right
        // answer twice.
        EXPECT_EQ(std::count(answers.begin(), answers.end(), fields[6]), 1) << fields[6];
        const auto right = std::find(answers.begin(), answers.end(), fields[6]);
        // Counted from 0 to 3. A missing answer would give 4, but the check above has then already
        // failed the test.
        rightPositions.insert(static_cast<std::size_t>(right - answers.begin()));
    }
    // A child who learns "always the top one" should not score.
    EXPECT_GE(rightPositions.size(), 3u);
}

// Named by the file's stem: quiz, quiz2, ...
INSTANTIATE_TEST_SUITE_P(AllSets, ShippedQuizSet,
                         testing::Values("quiz/quiz.xml", "quiz/quiz2.xml", "quiz/quiz3.xml",
                                         "quiz/quiz4.xml", "quiz/quiz5.xml"),
                         [](const auto& info) {
                             // Turns "quiz/quiz2.xml" into "quiz2", as a test name may not contain
                             // a slash or a dot.
                             return std::filesystem::path(info.param).stem().string();
                         });

}  // namespace
