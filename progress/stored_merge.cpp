#include "progress/stored_merge.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "progress/progress_store.h"
#include "progress/room_names.h"
#include "progress/sql_statement.h"

namespace lv {

namespace {

// One row as SQLite quotes its value ('0' and 0 differ: the seed writes text, the updates
// numbers), and where it lies in its copy.
struct Row {
    std::string literal;
    sqlite3_int64 rowid = 0;
};
using Rows = std::map<std::string, Row>;

struct Copy {
    Rows scenes;   // the newest sceneData row of each name
    Rows choices;  // parentChoices
};

// The two tables, as each copy is read and as a taken row is written.
struct Table {
    const char* name;
    const char* read;  // name, quoted value, rowid; "%s" is the copy's schema
    const char* drop;
    const char* take;  // from the stored copy's row ?1
    const char* create;
    Rows Copy::*rows;
};

constexpr Table kScenes{
    "sceneData",
    "SELECT sceneName, quote(value), max(id) FROM %s.sceneData "
    "WHERE typeof(sceneName)='text' GROUP BY sceneName",
    "DELETE FROM main.sceneData WHERE sceneName=?1",
    "INSERT INTO main.sceneData (sceneName, value) SELECT sceneName, value FROM "
    "stored.sceneData WHERE id=?1",
    "CREATE TABLE IF NOT EXISTS main.sceneData (id INTEGER PRIMARY KEY autoincrement, "
    "sceneName, value)",
    &Copy::scenes};
constexpr Table kChoices{
    "parentChoices",
    "SELECT choice, quote(isOn), rowid FROM %s.parentChoices WHERE typeof(choice)='text'",
    "DELETE FROM main.parentChoices WHERE choice=?1",
    "INSERT OR REPLACE INTO main.parentChoices (choice, isOn) SELECT choice, isOn FROM "
    "stored.parentChoices WHERE rowid=?1",
    "CREATE TABLE IF NOT EXISTS main.parentChoices (choice TEXT PRIMARY KEY, isOn INTEGER NOT "
    "NULL)",
    &Copy::choices};
constexpr const Table* kTables[] = {&kScenes, &kChoices};

std::string withSchema(const char* sql, const std::string& schema) {
    std::string out = sql;
    out.replace(out.find("%s"), 2, schema);
    return out;
}

bool hasTable(sqlite3* db, const std::string& schema, const char* table) {
    SqlStatement query(db, withSchema("SELECT 1 FROM %s.sqlite_master WHERE type='table' AND "
                                      "name=?1",
                                      schema)
                               .c_str());
    query.bindText(1, table);
    return query.nextRow();
}

// The copy attached as `schema`; nothing when it cannot be read (not a database).
std::optional<Copy> readCopy(sqlite3* db, const std::string& schema) {
    SqlStatement probe(db, withSchema("SELECT count(*) FROM %s.sqlite_master", schema).c_str());
    if (!probe.nextRow() || !probe.ok()) return std::nullopt;
    Copy copy;
    for (const Table* table : kTables) {
        if (!hasTable(db, schema, table->name)) continue;
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, withSchema(table->read, schema).c_str(), -1, &query, nullptr) !=
            SQLITE_OK) {
            sqlite3_finalize(query);
            return std::nullopt;
        }
        int rc;
        while ((rc = sqlite3_step(query)) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
            (copy.*(table->rows))[name ? name : ""] = {value ? value : "NULL",
                                                       sqlite3_column_int64(query, 2)};
        }
        sqlite3_finalize(query);
        if (rc != SQLITE_DONE) return std::nullopt;
    }
    return copy;
}

bool attach(sqlite3* db, const std::string& file, const char* schema) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    SqlStatement statement(db, (std::string("ATTACH DATABASE ?1 AS ") + schema).c_str());
    statement.bindText(1, file);
    return statement.run();
}

// Whether this copy holds rows of the tables besides the merged ones (what the parents' page
// shows) that `schema`, the stored copy, lacks; with no stored copy, whether it holds any. Those
// tables are not merged row by row: the copy that saves last keeps them, and a copy whose own
// rows are not stored yet must be stored.
bool othersAhead(sqlite3* db, const char* schema) {
    SqlStatement tables(db,
                        "SELECT name FROM main.sqlite_master WHERE type='table' AND name NOT IN "
                        "('sceneData', 'parentChoices') AND name NOT LIKE 'sqlite_%'");
    while (tables.nextRow()) {
        const std::string name = tables.columnText(0);
        std::string table = "\"";
        for (char c : name) table += c == '"' ? std::string("\"\"") : std::string(1, c);
        table += '"';
        std::string sql = "SELECT 1 FROM main." + table;
        if (schema && hasTable(db, schema, name.c_str())) {
            sql = "SELECT 1 FROM (SELECT * FROM main." + table + " EXCEPT SELECT * FROM " + schema +
                  "." + table + ")";
        }
        SqlStatement rows(db, (sql + " LIMIT 1").c_str());
        if (rows.nextRow()) return true;
    }
    return false;
}

bool isRoom(const std::string& name) {
    return std::any_of(scene::kRooms.begin(), scene::kRooms.end(),
                       [&](std::string_view room) { return room == name; });
}

// A quoted value as a number: '6' and 6 alike, anything else 0.
double numberOf(const std::optional<Row>& row) {
    if (!row) return 0;
    std::string text = row->literal;
    if (text.size() >= 2 && text.front() == '\'') text = text.substr(1, text.size() - 2);
    return std::strtod(text.c_str(), nullptr);
}

std::optional<Row> find(const Rows& rows, const std::string& name) {
    auto it = rows.find(name);
    if (it == rows.end()) return std::nullopt;
    return it->second;
}

bool same(const std::optional<Row>& a, const std::optional<Row>& b) {
    return a.has_value() == b.has_value() && (!a || a->literal == b->literal);
}

// Which copy's value a row keeps.
enum class Keep { Local, Stored };

Keep merged(bool roomRow, const std::optional<Row>& local, const std::optional<Row>& stored,
            const std::optional<Row>& base) {
    if (same(local, base)) return Keep::Stored;
    if (same(stored, base)) return Keep::Local;
    // Both changed it. Progress never goes back because two tabs disagree: a finished room
    // stays finished, even where this copy was reset meanwhile.
    if (roomRow && numberOf(stored) >= kRoomFinishedValue && numberOf(local) < kRoomFinishedValue)
        return Keep::Stored;
    return Keep::Local;
}

bool takeStored(sqlite3* db, const Table& table, const std::string& name,
                const std::optional<Row>& stored, std::string& error) {
    for (const char* sql : {table.create, table.drop}) {
        SqlStatement statement(db, sql);
        if (sql == table.drop) statement.bindText(1, name);
        if (!statement.run()) return (error = statement.errorMessage()), false;
    }
    if (!stored) return true;
    SqlStatement take(db, table.take);
    take.bindInt(1, static_cast<int>(stored->rowid));
    if (!take.run()) return (error = take.errorMessage()), false;
    return true;
}

bool runPlain(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

}  // namespace

StoredMerge mergeStoredProgress(const std::string& localFile, const std::string& storedFile,
                                const std::string& baseFile) {
    StoredMerge out;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(localFile, ec)) return out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(localFile.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        out.ok = false;
        out.error = db ? sqlite3_errmsg(db) : "cannot open " + localFile;
        sqlite3_close(db);
        return out;
    }
    auto local = readCopy(db, "main");
    if (!local) {
        out.ok = false;
        out.error = sqlite3_errmsg(db);
        sqlite3_close(db);
        return out;
    }
    std::optional<Copy> stored;
    if (attach(db, storedFile, "stored")) stored = readCopy(db, "stored");
    std::optional<Copy> base;
    if (attach(db, baseFile, "base")) base = readCopy(db, "base");
    if (!stored) {
        // Nothing usable stored: this copy is all there is.
        out.storeBehind =
            !local->scenes.empty() || !local->choices.empty() || othersAhead(db, nullptr);
        sqlite3_close(db);
        return out;
    }
    const Copy noBase;
    const Copy& from = base ? *base : noBase;

    if (!runPlain(db, "BEGIN IMMEDIATE", out.error)) {
        out.ok = false;
        sqlite3_close(db);
        return out;
    }
    for (const Table* table : kTables) {
        const Rows& mine = (*local).*(table->rows);
        const Rows& theirs = (*stored).*(table->rows);
        const Rows& before = from.*(table->rows);
        std::set<std::string> names;
        for (const Rows* rows : {&mine, &theirs, &before})
            for (const auto& [name, row] : *rows) names.insert(name);
        for (const auto& name : names) {
            const auto l = find(mine, name);
            const auto s = find(theirs, name);
            if (same(l, s)) continue;
            const bool roomRow = table == &kScenes && isRoom(name);
            if (merged(roomRow, l, s, find(before, name)) == Keep::Local) {
                out.storeBehind = true;
                continue;
            }
            if (!takeStored(db, *table, name, s, out.error)) {
                out.ok = false;
                break;
            }
            out.localChanged = true;
        }
        if (!out.ok) break;
    }
    if (out.ok && !out.storeBehind) out.storeBehind = othersAhead(db, "stored");
    if (!out.ok || !runPlain(db, "COMMIT", out.error)) {
        out.ok = false;
        out.localChanged = false;
        std::string ignored;
        runPlain(db, "ROLLBACK", ignored);
    }
    sqlite3_close(db);
    return out;
}

}  // namespace lv
