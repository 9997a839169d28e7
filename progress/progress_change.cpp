#include "progress/progress_change.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "platform/services/console.h"
#include "progress/child_progress_sql.h"
#include "progress/progress_store.h"
#include "progress/room_names.h"
#include "progress/sql_statement.h"

namespace lv {

namespace {

// The first-run rows in the order they are written: the marker, the rooms in the order that
// every store has had them in since the first version, the language. The values go in as texts;
// only the updates later write integers.
constexpr std::array<const char*, 5> kSeededRooms = {
    scene::kBathroom, scene::kBedroom, scene::kKitchen, scene::kLivingHall, scene::kGarden};
static_assert(scene::namesEveryRoomOnce(kSeededRooms));

std::vector<std::pair<const char*, const char*>> seedRows() {
    std::vector<std::pair<const char*, const char*>> rows = {{"menu", "1"}};
    for (const char* room : kSeededRooms) rows.emplace_back(room, "0");
    rows.emplace_back("languageValue", "3");
    return rows;
}

ChangeOutcome createTables(sqlite3* db) {
    auto outcome = runPlain(db,
                            "CREATE TABLE IF NOT EXISTS sceneData (id INTEGER PRIMARY KEY "
                            "autoincrement, sceneName, value);");
    if (outcome.result != ChangeOutcome::Result::Done) return outcome;
    return runPlain(db,
                    "CREATE TABLE IF NOT EXISTS facebookData (id INTEGER PRIMARY KEY "
                    "autoincrement, firstName,lastName,facebookID);");
}

ChangeOutcome seed(sqlite3* db) {
    for (const auto& [name, value] : seedRows()) {
        SqlStatement insert(db, "INSERT INTO sceneData VALUES (NULL, ?1, ?2)");
        insert.bindText(1, name);
        insert.bindText(2, value);
        insert.run();
        if (!insert.ok()) return outcomeOf(insert);
    }
    return {};
}

ChangeOutcome writeLanguage(sqlite3* db, int index) {
    SqlStatement update(db, "UPDATE sceneData SET value=?1 WHERE sceneName='languageValue'");
    update.bindInt(1, index);
    update.run();
    return outcomeOf(update);
}

bool isRoom(const std::string& name) {
    return std::find(scene::kRooms.begin(), scene::kRooms.end(), std::string_view(name)) !=
           scene::kRooms.end();
}

ChangeOutcome markFinished(sqlite3* db, const std::string& room) {
    SqlStatement update(db, "UPDATE sceneData SET value=?1 WHERE sceneName=?2");
    update.bindInt(1, kRoomFinishedValue);
    update.bindText(2, room);
    update.run();
    if (!update.ok()) return outcomeOf(update);
    // A room whose row has gone (a store edited by hand, or an older seeding cut short) would
    // otherwise stay unfinished for good, and the rooms after it locked: its row is written
    // anew, in the same transaction. Only a room's own row is ever added this way.
    if (sqlite3_changes(db) > 0 || !isRoom(room)) return {};
    SqlStatement insert(db, "INSERT INTO sceneData VALUES (NULL, ?1, ?2)");
    insert.bindText(1, room);
    insert.bindInt(2, kRoomFinishedValue);
    insert.run();
    return outcomeOf(insert);
}

ChangeOutcome writeParentChoices(sqlite3* db, const ParentChoices& choices) {
    // The table is made by the first choice a grown-up makes, so that an older store, and
    // the readers that know only sceneData, see nothing new until then.
    auto outcome = runPlain(db,
                            "CREATE TABLE IF NOT EXISTS parentChoices (choice TEXT PRIMARY KEY, "
                            "isOn INTEGER NOT NULL)");
    if (outcome.result != ChangeOutcome::Result::Done) return outcome;
    for (const auto& row : kParentChoiceRows) {
        const bool on = choices.*row.field;
        // A switch that is off unless chosen keeps no row while it is off (parent_choices.h).
        const bool kept = row.byDefault || on;
        SqlStatement write(db, kept ? "INSERT OR REPLACE INTO parentChoices VALUES (?1, ?2)"
                                    : "DELETE FROM parentChoices WHERE choice=?1");
        write.bindText(1, row.name);
        if (kept) write.bindInt(2, on ? 1 : 0);
        write.run();
        if (!write.ok()) return outcomeOf(write);
    }
    return {};
}

ChangeOutcome resetProgress(sqlite3* db) {
    // The row numbers start again from 1 too, so the seeding that follows writes the very rows
    // of a fresh install. sqlite_sequence exists once sceneData has been created.
    auto outcome = runPlain(db, "DELETE FROM sceneData");
    if (outcome.result != ChangeOutcome::Result::Done) return outcome;
    outcome = runPlain(db, "DELETE FROM sqlite_sequence WHERE name='sceneData'");
    if (outcome.result != ChangeOutcome::Result::Done) return outcome;
    return forgetChildProgress(db);
}

}  // namespace

ChangeOutcome outcomeOf(const SqlStatement& statement) {
    if (statement.ok()) return {};
    return {fileDidNotTake(statement.errorCode()) ? ChangeOutcome::Result::NotTaken
                                                  : ChangeOutcome::Result::Refused,
            statement.errorMessage()};
}

ChangeOutcome runPlain(sqlite3* db, const char* sql) {
    SqlStatement statement(db, sql);
    statement.run();
    return outcomeOf(statement);
}

const char* ProgressChange::purpose() const {
    switch (kind) {
        case Kind::CreateTables:
            return "creating the tables";
        case Kind::Seed:
            return "writing the first-run rows";
        case Kind::Language:
            return "writing the language";
        case Kind::RoomFinished:
            return "marking a room finished";
        case Kind::TutorialMarker:
            return "inserting the tutorial marker";
        case Kind::ParentChoices:
            return "writing the grown-ups' choices";
        case Kind::Reset:
            return "resetting the progress";
        case Kind::WordFound:
            return "recording a word found";
        case Kind::RoundPlayed:
            return "recording a round";
        case Kind::QuizRunShown:
            return "recording a quiz run";
        case Kind::TimePlayed:
            return "recording the time played";
    }
    return "writing";
}

ChangeOutcome applyChange(sqlite3* db, const ProgressChange& change) {
    switch (change.kind) {
        case ProgressChange::Kind::CreateTables:
            return createTables(db);
        case ProgressChange::Kind::Seed:
            return seed(db);
        case ProgressChange::Kind::Language:
            return writeLanguage(db, change.language);
        case ProgressChange::Kind::RoomFinished:
            return markFinished(db, change.room);
        case ProgressChange::Kind::TutorialMarker:
            return runPlain(db, "INSERT INTO sceneData VALUES (NULL, 'scenetutorial','1');");
        case ProgressChange::Kind::ParentChoices:
            return writeParentChoices(db, change.choices);
        case ProgressChange::Kind::Reset:
            return resetProgress(db);
        case ProgressChange::Kind::WordFound:
            return recordWordFound(db, change.find);
        case ProgressChange::Kind::RoundPlayed:
            return recordRound(db, change.round);
        case ProgressChange::Kind::QuizRunShown:
            return recordQuizRun(db, change.quiz);
        case ProgressChange::Kind::TimePlayed:
            return addTimePlayed(db, change.played);
    }
    return {};
}

namespace {

// Undoes whatever the open transaction wrote. SQLite may already have rolled it back itself
// after a full disk or an I/O error.
void rollBack(sqlite3* db) {
    if (!sqlite3_get_autocommit(db)) runPlain(db, "ROLLBACK");
}

}  // namespace

ChangeOutcome writeChanges(sqlite3* db, std::vector<ProgressChange>& changes, Console& console) {
    auto begun = runPlain(db, "BEGIN");
    if (begun.result != ChangeOutcome::Result::Done)
        return {ChangeOutcome::Result::NotTaken, begun.message};
    for (auto it = changes.begin(); it != changes.end();) {
        // A savepoint per change, so that one turned down half-way (a first-run row refused)
        // leaves none of its statements behind.
        runPlain(db, "SAVEPOINT change");
        const auto outcome = applyChange(db, *it);
        if (outcome.result == ChangeOutcome::Result::NotTaken) {
            rollBack(db);
            return outcome;
        }
        if (outcome.result == ChangeOutcome::Result::Refused) {
            runPlain(db, "ROLLBACK TO change");
            console.print(std::string("data.db: ") + it->purpose() + " failed: " + outcome.message);
            it = changes.erase(it);
        } else {
            ++it;
        }
        runPlain(db, "RELEASE change");
    }
    auto committed = runPlain(db, "COMMIT");
    if (committed.result != ChangeOutcome::Result::Done) {
        rollBack(db);
        return {ChangeOutcome::Result::NotTaken, committed.message};
    }
    return {};
}

namespace {

// Two of these alike are two rounds, two runs, two stretches of play: both count.
bool addsToACount(ProgressChange::Kind kind) {
    using Kind = ProgressChange::Kind;
    return kind == Kind::WordFound || kind == Kind::RoundPlayed || kind == Kind::QuizRunShown ||
           kind == Kind::TimePlayed;
}

}  // namespace

void holdChange(std::vector<ProgressChange>& waiting, const ProgressChange& change) {
    using Kind = ProgressChange::Kind;
    if (change.kind == Kind::Language || change.kind == Kind::ParentChoices) {
        // Each of these writes the whole value: only the newest one matters.
        std::erase_if(waiting, [&](const ProgressChange& c) { return c.kind == change.kind; });
    } else if (change.kind == Kind::Reset) {
        // A reset empties the progress rows, so what was waiting to go into them is moot; and
        // the first run that follows must be able to hold its rows again.
        std::erase_if(waiting, [](const ProgressChange& c) {
            return c.kind != Kind::CreateTables && c.kind != Kind::ParentChoices;
        });
    } else if (!addsToACount(change.kind) &&
               std::find(waiting.begin(), waiting.end(), change) != waiting.end()) {
        return;
    }
    waiting.push_back(change);
}

bool fileDidNotTake(int sqliteCode) {
    switch (sqliteCode & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_NOMEM:
        case SQLITE_NOLFS:
        case SQLITE_PROTOCOL:
        // A file that turns out damaged in the middle of the run: the run goes on from memory
        // and the next start sets the file aside.
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return true;
        default:
            return false;
    }
}

}  // namespace lv
