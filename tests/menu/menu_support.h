#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_app.h"

namespace lv::test {

using Rows = std::vector<std::pair<std::string, std::string>>;

// The seven first-run rows as SQL literals, with some values replaced or rows left out.
Rows seededRows(const std::map<std::string, std::string>& values = {},
                const std::set<std::string>& without = {});

// A documents directory holding a store with these rows.
struct PreparedStore {
    explicit PreparedStore(const Rows& rows);
    TempDir dir;
    std::string db() const { return dir.path() + "/data.db"; }
};

// What a child's finger would do to get back from any scene: the standard scene change to
// the menu.
void backToMenu(TestApp& app);

// Elements of the current scene whose picture or text belongs to the first-run overlay.
std::vector<Json> tutorialElements(TestApp& app);

}  // namespace lv::test
