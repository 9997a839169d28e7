/*
 * Writes the results of the listening game, the quiz and the time played into four SQLite tables.
 * Each recording function first creates its table if needed, then binds its values and runs its
 * statement, and returns the outcome of the first step that fails or of the last one. Words and
 * days add up in one row per key, while rounds and quiz runs gain a new row each time. Forgetting
 * drops all four tables, and the next recording makes its own again.
 */
#include "progress/child_progress_sql.h"

#include "progress/sql_statement.h"

namespace lv {

namespace {

bool done(const ChangeOutcome& outcome) {
    return outcome.result == ChangeOutcome::Result::Done;
}

// One row per object and language; the counts add up over the rounds.
constexpr const char* kCreateWordFinds =
    "CREATE TABLE IF NOT EXISTS wordFinds (room TEXT NOT NULL, word TEXT NOT NULL, "
    "language INTEGER NOT NULL, asked INTEGER NOT NULL DEFAULT 0, "
    "firstTry INTEGER NOT NULL DEFAULT 0, afterTries INTEGER NOT NULL DEFAULT 0, "
    "afterHint INTEGER NOT NULL DEFAULT 0, missedLast INTEGER NOT NULL DEFAULT 0, "
    "lastPlayed INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (room, word, language))";
// SQLite fills in an INTEGER PRIMARY KEY that an insert leaves out, so two equal rounds still get
// separate rows.
constexpr const char* kCreateFindRounds =
    "CREATE TABLE IF NOT EXISTS findRounds (id INTEGER PRIMARY KEY, room TEXT NOT NULL, "
    "language INTEGER NOT NULL, firstTry INTEGER NOT NULL, playedAt INTEGER NOT NULL)";
constexpr const char* kCreateQuizRuns =
    "CREATE TABLE IF NOT EXISTS quizRuns (id INTEGER PRIMARY KEY, quiz INTEGER NOT NULL, "
    "rightAnswers INTEGER NOT NULL, questions INTEGER NOT NULL, playedAt INTEGER NOT NULL)";
// The key on `day` is what the ON CONFLICT (day) clause in addTimePlayed relies on.
constexpr const char* kCreatePlayTime =
    "CREATE TABLE IF NOT EXISTS playTime (day TEXT PRIMARY KEY, seconds INTEGER NOT NULL)";

}  // namespace

ChangeOutcome recordWordFound(sqlite3* db, const WordFind& find) {
    auto outcome = runPlain(db, kCreateWordFinds);
    if (!done(outcome)) return outcome;
    // Makes sure a row exists with its counts at 0, so that the update below has one to change.
    // For a word asked before, the conflict leaves the earlier counts alone.
    SqlStatement row(db,
                     "INSERT INTO wordFinds (room, word, language) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT DO NOTHING");
    row.bindText(1, find.room);
    row.bindText(2, find.word);
    row.bindInt(3, find.language);
    row.run();
    if (!row.ok()) return outcomeOf(row);
    SqlStatement count(db,
                       "UPDATE wordFinds SET asked = asked + 1, firstTry = firstTry + ?4, "
                       "afterTries = afterTries + ?5, afterHint = afterHint + ?6, "
                       "missedLast = ?7, lastPlayed = ?8 "
                       "WHERE room = ?1 AND word = ?2 AND language = ?3");
    count.bindText(1, find.room);
    count.bindText(2, find.word);
    count.bindInt(3, find.language);
    // Each comparison binds 1 or 0, so at most one of the three counts grows. AfterHint binds 0,
    // 0, 1; NotFound binds 0, 0, 0 and shows only as `asked` growing without them.
    count.bindInt(4, find.result == FindResult::FirstTry);
    count.bindInt(5, find.result == FindResult::AfterTries);
    count.bindInt(6, find.result == FindResult::AfterHint);
    // Overwritten rather than added up, so a first-try find clears an earlier miss.
    count.bindInt(7, find.result != FindResult::FirstTry);
    count.bindInt64(8, find.at);
    count.run();
    return outcomeOf(count);
}

ChangeOutcome recordRound(sqlite3* db, const RoundRecord& round) {
    auto outcome = runPlain(db, kCreateFindRounds);
    if (!done(outcome)) return outcome;
    SqlStatement row(db,
                     "INSERT INTO findRounds (room, language, firstTry, playedAt) "
                     "VALUES (?1, ?2, ?3, ?4)");
    row.bindText(1, round.room);
    row.bindInt(2, round.language);
    row.bindInt(3, round.firstTry);
    row.bindInt64(4, round.at);
    row.run();
    return outcomeOf(row);
}

ChangeOutcome recordQuizRun(sqlite3* db, const QuizRun& run) {
    auto outcome = runPlain(db, kCreateQuizRuns);
    if (!done(outcome)) return outcome;
    SqlStatement row(db,
                     "INSERT INTO quizRuns (quiz, rightAnswers, questions, playedAt) "
                     "VALUES (?1, ?2, ?3, ?4)");
    row.bindInt(1, run.quiz);
    row.bindInt(2, run.right);
    row.bindInt(3, run.questions);
    row.bindInt64(4, run.at);
    row.run();
    return outcomeOf(row);
}

ChangeOutcome addTimePlayed(sqlite3* db, const PlayedDay& played) {
    auto outcome = runPlain(db, kCreatePlayTime);
    if (!done(outcome)) return outcome;
    // `excluded` is the row the insert tried to add: with 120 seconds stored for the day, adding
    // 60 leaves 180.
    SqlStatement row(db,
                     "INSERT INTO playTime (day, seconds) VALUES (?1, ?2) "
                     "ON CONFLICT (day) DO UPDATE SET seconds = seconds + excluded.seconds");
    row.bindText(1, played.day);
    row.bindInt64(2, played.seconds);
    row.run();
    return outcomeOf(row);
}

ChangeOutcome forgetChildProgress(sqlite3* db) {
    // IF EXISTS lets this pass for tables that were never made, such as when no quiz has been
    // played.
    for (const char* sql : {"DROP TABLE IF EXISTS wordFinds", "DROP TABLE IF EXISTS findRounds",
                            "DROP TABLE IF EXISTS quizRuns", "DROP TABLE IF EXISTS playTime"}) {
        auto outcome = runPlain(db, sql);
        // A failed drop ends the loop, leaving the tables after it in place.
        if (!done(outcome)) return outcome;
    }
    return {};
}

}  // namespace lv
