/*
 * Writes stores with chosen progress for the menu tests, and offers shortcuts for returning to the
 * menu and picking out its overlay.
 */
#include "tests/menu/menu_support.h"

#include "tests/progress/progress_db.h"

namespace lv::test {

Rows seededRows(const std::map<std::string, std::string>& values,
                const std::set<std::string>& without) {
    Rows rows;
    for (const auto& row : freshInstallRows()) {
        if (without.count(row.name)) continue;
        auto it = values.find(row.name);
        // Seeded values get their quotes here; replacements are taken as finished SQL, so 6 is
        // written bare and '6' as quoted text.
        rows.emplace_back(row.name, it != values.end() ? it->second : "'" + row.value + "'");
    }
    return rows;
}

PreparedStore::PreparedStore(const Rows& rows) {
    writeStore(db(), rows);
}

void backToMenu(TestApp& app) {
    auto& scenes = app.headless().engine().scenes();
    scenes.removeAll();
    scenes.goTo("menu", Transition::fade(500));
    app.advance(0);
}

std::vector<Json> tutorialElements(TestApp& app) {
    std::vector<Json> out;
    // The result follows this list, not the dump, so callers can compare it by index with their
    // own tables.
    for (const char* part : {"Menu/Mainmenu_tutorial.png", "Menu/arrow.png", "Menu/circle.png",
                             "Try to finish Living room scene to unlock the other scene.",
                             "Info Button", "Tap to skip"}) {
        for (auto& e : app.findAll(part)) out.push_back(e);
    }
    return out;
}

}  // namespace lv::test
