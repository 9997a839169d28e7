#pragma once

#include <sqlite3.h>

#include "progress/progress_change.h"

namespace lv {

// The statements that write the child's record (child_progress.h), each making its table first
// where the store does not have it yet. Like applyChange: no transaction of their own, nothing
// printed.
ChangeOutcome recordWordFound(sqlite3* db, const WordFind& find);
ChangeOutcome recordRound(sqlite3* db, const RoundRecord& round);
ChangeOutcome recordQuizRun(sqlite3* db, const QuizRun& run);
ChangeOutcome addTimePlayed(sqlite3* db, const PlayedDay& played);
// Part of the progress reset: the child's record goes with the tables that hold it, so the
// store is as a store that has never had a round.
ChangeOutcome forgetChildProgress(sqlite3* db);

// The tables, by name, as the readers look for them.
inline constexpr const char* kWordFindsTable = "wordFinds";
inline constexpr const char* kFindRoundsTable = "findRounds";
inline constexpr const char* kQuizRunsTable = "quizRuns";
inline constexpr const char* kPlayTimeTable = "playTime";

}  // namespace lv
