#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/test_app.h"

namespace lv::test {

// One word list item: icon, overlay, English, Malay, Chinese, overlay x, overlay y.
using WordFields = std::vector<std::string>;

// The six items of each room as the shipped lists have them, with overlays for the Bedroom's
// bed (item 1) and the Garden's grass (item 2).
const std::map<std::string, std::vector<WordFields>>& houseWords();
const WordFields& houseWord(const std::string& room, int position);

// A word list file as the picture helper writes them, one element to an indented line, or
// all on one line.
std::string wordListXml(const std::vector<WordFields>& items, bool oneLine = false);

// An asset folder holding only the five rooms' word lists; a test may replace any of them.
class RoomAssets {
  public:
    RoomAssets();
    const std::string& path() const { return dir_.path(); }
    void write(const std::string& room, const std::string& text);
    void remove(const std::string& room);

  private:
    TempDir dir_;
};

// The app on those assets, with the rows a first run of the menu seeds.
class RoomApp : public TestApp {
  public:
    explicit RoomApp(const RoomAssets& assets, std::string platform = "Linux",
                     const Languages* languages = nullptr);

    // Enters the room by the standard scene change; gives the clock time of its creation.
    double enter(const std::string& room);
    void advanceTo(double t) { advance(t - now()); }
    // Taps object button p where it rests once the buttons have slid in.
    void tapObject(int position);
    void tapLanguage() { tapOn("languageButton"); }

    std::optional<double> stored(const std::string& row);
    void storeLanguage(int index);
    Json element(const std::string& selector);
    // The elements of the dump, back to front: by id where they have one, else by picture.
    // Texts without an id are left out.
    std::vector<std::string> drawn();
    int count(const std::string& selector) { return static_cast<int>(findAll(selector).size()); }
    std::vector<std::string> soundFiles() const;
};

}  // namespace lv::test
