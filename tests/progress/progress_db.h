#pragma once

#include <string>
#include <vector>

namespace lv::test {

// A row of sceneData as SQLite holds it, with the storage type of its value.
struct SceneRow {
    long long id = 0;
    std::string name;
    std::string value;
    std::string type;  // "text", "integer", ...
    bool operator==(const SceneRow&) const = default;
};

// Reads data.db through a connection of its own, as another process would see it.
std::vector<SceneRow> sceneRows(const std::string& dbPath);
long long countRows(const std::string& dbPath, const std::string& table);
// The stored CREATE statement of a table, as SQLite keeps it.
std::string tableSql(const std::string& dbPath, const std::string& table);
// Runs SQL on the file (creating it), for preparing a store by hand.
void execSql(const std::string& dbPath, const std::string& sql);
// A store with the two tables and exactly these rows, values given as SQL literals.
void writeStore(const std::string& dbPath,
                const std::vector<std::pair<std::string, std::string>>& rows);

std::string fileBytes(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

// The file names in `dir` of the damaged stores set aside there ("data.db.damaged-..."),
// in name order.
std::vector<std::string> damagedCopies(const std::string& dir);

// Whether this process can be kept from writing `dir` by file rights (not when it runs as
// root). The rights of `dir` are restored afterwards.
bool rightsAreEnforced(const std::string& dir);

// The seven first-run rows, in id order.
std::vector<SceneRow> freshInstallRows();

}  // namespace lv::test
