#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

#include "progress/child_progress.h"
#include "progress/parent_choices.h"

namespace lv {

class Console;

// One write of the progress store, kept as data so that a write the file did not take can be
// made again later, on whichever connection writes next.
struct ProgressChange {
    enum class Kind {
        CreateTables,
        Seed,
        Language,
        RoomFinished,
        TutorialMarker,
        ParentChoices,
        Reset,
        // The child's own record for the grown-ups, each adding to what is there.
        WordFound,
        RoundPlayed,
        QuizRunShown,
        TimePlayed,
    };
    Kind kind;
    std::string room;       // RoomFinished
    int language = 0;       // Language
    ParentChoices choices;  // ParentChoices
    WordFind find;          // WordFound
    RoundRecord round;      // RoundPlayed
    QuizRun quiz;           // QuizRunShown
    PlayedDay played;       // TimePlayed

    bool operator==(const ProgressChange&) const = default;
    // What the console calls it: "marking a room finished", ...
    const char* purpose() const;
};

// How a change went.
struct ChangeOutcome {
    enum class Result {
        Done,
        // The file could not take it for now (full disk, locked, I/O error, read-only): worth
        // writing again later.
        NotTaken,
        // The database itself turned it down (a constraint or a trigger): writing it again
        // would only fail again.
        Refused,
    };
    Result result = Result::Done;
    std::string message;  // SQLite's words, when it did not go through
};

// Runs the statements of `change` on `db`, without a transaction of its own and without
// printing anything.
ChangeOutcome applyChange(sqlite3* db, const ProgressChange& change);

// Writes `changes` in order, in one transaction, so that the file takes all of them or none.
// A change the database turns down is reported on the console and dropped from `changes`;
// the others still go in. Done when the file took them, NotTaken (with SQLite's message) when
// it took none; `changes` is then kept as it is for a later try.
ChangeOutcome writeChanges(sqlite3* db, std::vector<ProgressChange>& changes, Console& console);

// Adds `change` to `waiting`, changes the file has not taken yet, in the order they were made.
// A repeat of one already waiting is not kept twice, unless it adds to a count (a word found,
// a round, a quiz run, time played); a language or grown-ups' choices write replaces the one
// before it; a reset drops the progress rows' changes before it.
void holdChange(std::vector<ProgressChange>& waiting, const ProgressChange& change);

// Whether an SQLite result code says the file could not take a write now, as opposed to the
// database turning the statement down.
bool fileDidNotTake(int sqliteCode);

class SqlStatement;
// How `statement` went, as a change's outcome.
ChangeOutcome outcomeOf(const SqlStatement& statement);
// Runs one statement that takes no parameters.
ChangeOutcome runPlain(sqlite3* db, const char* sql);

}  // namespace lv
