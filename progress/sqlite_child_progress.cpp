// The child's record for the grown-ups: words found, rounds, quiz runs and time played, each in
// a table of its own (child_progress_sql.cpp writes them).
#include "platform/services/console.h"
#include "progress/child_progress_sql.h"
#include "progress/sql_statement.h"
#include "progress/sqlite_progress_store.h"

namespace lv {

namespace {

// Narrows SQLite's 64-bit integer to int, so it suits small tallies and indexes but not times. A
// NULL column gives 0.
int count(const SqlStatement& query, int column) {
    return static_cast<int>(query.columnInt64(column));
}

}  // namespace

// Asks sqlite_master, which every SQLite database has, so a missing table simply gives no row.
// Selecting from the missing table itself would fail at prepare and print an error. The name is
// bound as a value here and must match the stored spelling, including case.
bool SqliteProgressStore::hasTable(const char* name) {
    SqlStatement query(readFrom(), "SELECT name FROM sqlite_master WHERE type='table' AND name=?1",
                       console_, "looking for a table");
    query.bindText(1, name);
    return query.nextRow();
}

// Like the three methods below, this only wraps its argument in a change; write() decides whether
// it goes to the file, the writer or the run's memory. The kind has to match the member that is
// filled.
void SqliteProgressStore::recordWordFound(const WordFind& find) {
    write({.kind = ProgressChange::Kind::WordFound, .find = find});
}

void SqliteProgressStore::recordRound(const RoundRecord& round) {
    write({.kind = ProgressChange::Kind::RoundPlayed, .round = round});
}

void SqliteProgressStore::recordQuizRun(const QuizRun& run) {
    write({.kind = ProgressChange::Kind::QuizRunShown, .quiz = run});
}

void SqliteProgressStore::addTimePlayed(const PlayedDay& played) {
    write({.kind = ProgressChange::Kind::TimePlayed, .played = played});
}

// A table that is there but not of the shape written here (edited by hand, or damaged) is
// reported by the failing statement and reads as empty; the rest still reads.
ChildProgress SqliteProgressStore::readChildProgress() {
    ChildProgress progress;
    // Each of the four blocks tests for its own table, so one that was never made leaves its list
    // empty and the others are still read.
    if (hasTable(kWordFindsTable)) {
        SqlStatement query(readFrom(),
                           "SELECT room, word, language, asked, firstTry, afterTries, afterHint, "
                           "missedLast, lastPlayed FROM wordFinds ORDER BY room, word, language",
                           console_, "reading the words found");
        // Columns are fetched by position, so the SELECT list and these indexes must change
        // together. A step that fails midway also ends the loop, and the rows gathered before it
        // stay in the result.
        while (query.nextRow()) {
            progress.words.push_back({.room = query.columnText(0),
                                      .word = query.columnText(1),
                                      .language = count(query, 2),
                                      .asked = count(query, 3),
                                      .firstTry = count(query, 4),
                                      .afterTries = count(query, 5),
                                      .afterHint = count(query, 6),
                                      .missedLast = query.columnInt64(7) != 0,
                                      .lastPlayed = query.columnInt64(8)});
        }
    }
    if (hasTable(kFindRoundsTable)) {
        // Sorted by id and not by playedAt, so a device clock that was set back does not reorder
        // the rounds.
        SqlStatement query(readFrom(),
                           "SELECT room, language, firstTry, playedAt FROM findRounds ORDER BY id",
                           console_, "reading the rounds played");
        while (query.nextRow()) {
            progress.rounds.push_back({.room = query.columnText(0),
                                       .language = count(query, 1),
                                       .firstTry = count(query, 2),
                                       .at = query.columnInt64(3)});
        }
    }
    if (hasTable(kQuizRunsTable)) {
        // Also in id order, as for the rounds; playedAt is read at its full 64 bits instead of
        // through count().
        SqlStatement query(
            readFrom(), "SELECT quiz, rightAnswers, questions, playedAt FROM quizRuns ORDER BY id",
            console_, "reading the quiz runs");
        while (query.nextRow()) {
            progress.quizRuns.push_back({.quiz = count(query, 0),
                                         .right = count(query, 1),
                                         .questions = count(query, 2),
                                         .at = query.columnInt64(3)});
        }
    }
    if (hasTable(kPlayTimeTable)) {
        // Where days are stored as text, this sorts them as text, which is calendar order only if
        // the year comes first and months and days are padded with zeros.
        SqlStatement query(readFrom(), "SELECT day, seconds FROM playTime ORDER BY day", console_,
                           "reading the time played");
        while (query.nextRow()) {
            progress.days.push_back({.day = query.columnText(0), .seconds = query.columnInt64(1)});
        }
    }
    return progress;
}

}  // namespace lv
