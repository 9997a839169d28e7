// The child's record for the grown-ups: its tables' reads and writes, on data.db and on the
// run's memory, what a failing or damaged table does, and the reset.
#include <gtest/gtest.h>

#include <filesystem>

#include "progress/progress_change.h"
#include "progress/progress_store.h"
#include "tests/progress/progress_db.h"
#include "tests/progress/store_fixture.h"

namespace lv::test {
namespace {

using ChildProgressStore = ProgressStoreTest;

// The room is fixed, so in these tests two finds fall into the same record when their word and
// language agree. The language and the time have defaults for the tests that do not look at them.
WordFind found(const std::string& word, FindResult result, int language = 3,
               std::int64_t at = 1000) {
    return {.room = "Living Hall", .word = word, .language = language, .result = result, .at = at};
}

TEST_F(ChildProgressStore, AStoreWithoutTheTablesReadsEmptyAndIsNotTouchedByReading) {
    auto store = open();
    store->seed();
    // Taken after seeding, so that only the read lies between the two snapshots. Comparing the
    // whole file also catches a table created by the read, which a comparison of the progress rows
    // would miss.
    const std::string bytes = fileBytes(db());
    const ChildProgress progress = store->readChildProgress();
    EXPECT_TRUE(progress.words.empty());
    EXPECT_TRUE(progress.rounds.empty());
    EXPECT_TRUE(progress.quizRuns.empty());
    EXPECT_TRUE(progress.days.empty());
    EXPECT_EQ(fileBytes(db()), bytes);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(console.lines.empty()) << console.lines.front();
}

TEST_F(ChildProgressStore, FindsAddUpPerObjectAndLanguageAndHoldForTheNextConnection) {
    auto store = open();
    store->seed();
    const auto rows = sceneRows(db());
    // Three records come out of these finds: Sofa in language 3 with two questions, Sofa in
    // language 4 with one, and Lamp in language 5 with two.
    store->recordWordFound(found("Sofa", FindResult::FirstTry, 3, 100));
    store->recordWordFound(found("Sofa", FindResult::AfterHint, 3, 200));
    store->recordWordFound(found("Sofa", FindResult::AfterTries, 4, 300));
    store->recordWordFound(found("Lamp", FindResult::NotFound, 5, 400));
    // Two alike are two questions, not one written twice.
    store->recordWordFound(found("Lamp", FindResult::NotFound, 5, 400));
    // Closing the first connection means that what is read next can only come from the file.
    store.reset();

    const auto words = open()->readChildProgress().words;
    ASSERT_EQ(words.size(), 3u);
    // Lamp was recorded last but comes first, and Sofa in language 3 comes before language 4, so
    // the order is not that of recording. A miss has no counter of its own: asked is 2 while the
    // fields left out here must be 0, which makes both questions misses.
    EXPECT_EQ(words[0], (WordRecord{.room = "Living Hall",
                                    .word = "Lamp",
                                    .language = 5,
                                    .asked = 2,
                                    .missedLast = true,
                                    .lastPlayed = 400}));
    // Both finds are in one record: one at the first try, one after a hint, and lastPlayed is the
    // later time, 200. The object was found in the end, yet missedLast is true, because the last
    // find needed a hint.
    EXPECT_EQ(words[1], (WordRecord{.room = "Living Hall",
                                    .word = "Sofa",
                                    .language = 3,
                                    .asked = 2,
                                    .firstTry = 1,
                                    .afterHint = 1,
                                    .missedLast = true,
                                    .lastPlayed = 200}));
    EXPECT_EQ(words[2].language, 4);
    EXPECT_EQ(words[2].afterTries, 1);
    EXPECT_EQ(sceneRows(db()), rows) << "the progress rows are not touched";
    EXPECT_TRUE(console.lines.empty()) << console.lines.front();
}

TEST_F(ChildProgressStore, RoundsQuizRunsAndDaysAreKeptInOrder) {
    auto store = open();
    store->recordRound({"Living Hall", 3, 4, 10});
    store->recordRound({"Bedroom", 5, 6, 20});
    // The same run twice on purpose: quiz runs are kept as separate entries, unlike the time
    // played, which is summed by day.
    store->recordQuizRun({.quiz = 2, .right = 3, .questions = 4, .at = 30});
    store->recordQuizRun({.quiz = 2, .right = 3, .questions = 4, .at = 30});
    store->addTimePlayed({"2026-12-29", 50});
    store->addTimePlayed({"2026-12-30", 40});
    store->addTimePlayed({"2026-12-30", 40});
    const ChildProgress progress = open()->readChildProgress();
    EXPECT_EQ(progress.rounds,
              (std::vector<RoundRecord>{{"Living Hall", 3, 4, 10}, {"Bedroom", 5, 6, 20}}));
    EXPECT_EQ(progress.quizRuns.size(), 2u);
    EXPECT_EQ(progress.quizRuns[1], (QuizRun{.quiz = 2, .right = 3, .questions = 4, .at = 30}));
    // The two entries for 2026-12-30 become one day of 40 + 40 = 80, and the day before keeps its
    // own 50.
    EXPECT_EQ(progress.days, (std::vector<PlayedDay>{{"2026-12-29", 50}, {"2026-12-30", 80}}));
}

TEST_F(ChildProgressStore, ResetClearsTheRecordWithTheProgressAndKeepsTheChoices) {
    auto store = open();
    store->seed();
    // A value other than the default, so that a reset which lost the choices would show up when
    // they are read back.
    store->writeParentChoices({.banner = false});
    store->recordWordFound(found("Sofa", FindResult::FirstTry));
    store->recordRound({"Living Hall", 3, 6, 10});
    store->recordQuizRun({.quiz = 1, .right = 4, .questions = 4, .at = 30});
    store->addTimePlayed({"2026-12-30", 40});
    store->resetProgress();
    const ChildProgress progress = open()->readChildProgress();
    EXPECT_TRUE(progress.words.empty());
    EXPECT_TRUE(progress.rounds.empty());
    EXPECT_TRUE(progress.quizRuns.empty());
    EXPECT_TRUE(progress.days.empty());
    EXPECT_EQ(tableSql(db(), "wordFinds"), "");
    EXPECT_EQ(open()->readParentChoices(), (ParentChoices{.banner = false}));
    // And the record starts again with the next round.
    open()->recordWordFound(found("Sofa", FindResult::FirstTry));
    EXPECT_EQ(open()->readChildProgress().words.size(), 1u);
    EXPECT_TRUE(console.lines.empty()) << console.lines.front();
}

// A table of that name in another shape (edited by hand, or left so by a damaged file): said on
// the console, read as empty, the write dropped, the progress and the other tables untouched.
TEST_F(ChildProgressStore, ATableOfAnotherShapeIsReportedAndLeavesTheRestWorking) {
    open()->seed();
    // The table has the expected name but none of the expected columns, so statements that name
    // those columns fail in SQLite, both when reading and when writing.
    execSql(db(), "CREATE TABLE wordFinds (something);");
    const auto rows = sceneRows(db());
    auto store = open();
    EXPECT_TRUE(store->readChildProgress().words.empty());
    EXPECT_TRUE(printedAbout("reading the words found"));
    store->recordWordFound(found("Sofa", FindResult::FirstTry));
    EXPECT_TRUE(printedAbout("recording a word found failed"));
    EXPECT_EQ(countRows(db(), "wordFinds"), 0);
    // The rounds have a table of their own, so they are still written and read after the failure
    // on the words.
    store->recordRound({"Living Hall", 3, 6, 10});
    EXPECT_EQ(store->readChildProgress().rounds.size(), 1u);
    store->markFinished("Bedroom");  // no transaction left open behind the failed write
    EXPECT_TRUE(roomFinished(*open(), "Bedroom", console));
    // Only the number of rows is compared, because marking Bedroom as finished changes the value
    // in its row.
    EXPECT_EQ(sceneRows(db()).size(), rows.size());
}

// Values a hand or a damaged page left in the columns: numbers read as numbers, anything else
// as 0, and nothing stops the rest of the page.
TEST_F(ChildProgressStore, OddValuesInTheTableReadAsZeroWithoutStoppingTheRead) {
    // This first find also creates the table that the INSERT below needs.
    open()->recordWordFound(found("Sofa", FindResult::FirstTry));
    // The text 'many' and the blob x'00' are not numbers. SQLite stores them all the same, since
    // an INTEGER column keeps what it cannot convert.
    execSql(db(),
            "INSERT INTO wordFinds (room, word, language, asked, firstTry) "
            "VALUES ('Bedroom', 'Bed', 3, 'many', x'00')");
    const auto words = open()->readChildProgress().words;
    ASSERT_EQ(words.size(), 2u);
    // The odd row comes before the Sofa row, so finding Sofa with its count of 1 proves that the
    // read went on past the odd values.
    EXPECT_EQ(words[0].word, "Bed");
    EXPECT_EQ(words[0].asked, 0);
    EXPECT_EQ(words[0].firstTry, 0);
    EXPECT_EQ(words[1].firstTry, 1);
}

TEST_F(ChildProgressStore, OnAFileThatCannotBeUsedTheRecordLivesInTheRunsMemory) {
    // SQLite cannot open a directory as a database, which forces the store into the run's memory.
    std::filesystem::create_directory(db());
    auto store = open();
    ASSERT_TRUE(store->inMemory());
    store->recordWordFound(found("Sofa", FindResult::FirstTry));
    store->addTimePlayed({"2026-12-30", 40});
    // Read through newly opened stores, so the record has to outlive the object that wrote it.
    EXPECT_EQ(open()->readChildProgress().words.size(), 1u);
    EXPECT_EQ(open()->readChildProgress().days.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(db()));
}

TEST(ChildProgressChanges, CountingChangesAreHeldEachTimeEvenWhenAlike) {
    std::vector<ProgressChange> waiting;
    const ProgressChange find{.kind = ProgressChange::Kind::WordFound,
                              .find = found("Sofa", FindResult::FirstTry)};
    const ProgressChange finish{ProgressChange::Kind::RoomFinished, "Living Hall"};
    // The calls arrive as find, finish, find, finish. The second find is a second question and is
    // held again, while the second finish would change nothing and is dropped. That leaves find,
    // finish, find, in the order of arrival.
    for (int i = 0; i < 2; ++i) {
        holdChange(waiting, find);
        holdChange(waiting, finish);
    }
    EXPECT_EQ(waiting, (std::vector<ProgressChange>{find, finish, find}));
    // A reset clears the record together with the progress, so it takes the place of everything
    // waiting before it.
    holdChange(waiting, {ProgressChange::Kind::Reset});
    EXPECT_EQ(waiting, (std::vector<ProgressChange>{{ProgressChange::Kind::Reset}}));
}

}  // namespace
}  // namespace lv::test
