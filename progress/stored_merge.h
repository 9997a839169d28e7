#pragma once

#include <string>

namespace lv {

// Where two copies of data.db live side by side and either may be written meanwhile (two tabs
// of the browser build share one stored copy), the local file is made one with the stored copy
// before it is stored, so that no copy ever writes older progress over newer.
//
// Row by row, against `base`, the stored copy as this copy last read or wrote it: a row this
// copy has not changed since then takes the stored value (another copy's change, a reset
// included); a row only this copy changed keeps its own; where both changed it, a room keeps
// whichever is finished, and any other row keeps this copy's value, the change being stored
// now. Rows are the newest `sceneData` row of each name and the `parentChoices` rows.
struct StoredMerge {
    bool ok = true;
    bool localChanged = false;  // rows of the stored copy were taken into the local file
    bool storeBehind = false;   // the local file holds what the stored copy lacks: store it
    std::string error;          // SQLite's words when !ok; the local file is then unchanged
};

// `storedFile` or `baseFile` may be missing (nothing stored yet, the site's data cleared, a
// first save) or not a database: the stored copy then counts as empty. A missing local file
// has nothing to store.
StoredMerge mergeStoredProgress(const std::string& localFile, const std::string& storedFile,
                                const std::string& baseFile);

}  // namespace lv
