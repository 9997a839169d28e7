#pragma once

#include <optional>
#include <string>

namespace lv {

enum class FindState { Asked, Right, Wrong, Done, Left };

// Told how each question of the listening game goes. The headless backend prints it as the
// "find" event; a desktop window has no use for it and passes none.
class FindWatcher {
  public:
    virtual ~FindWatcher() = default;
    // `word`: the English word of the object asked (asked) or tapped (right, wrong); empty for
    // done and left. `firstTry`: for done, how many of the six were right at the first tap.
    virtual void find(FindState state, const std::string& word, std::optional<int> firstTry) = 0;
};

}  // namespace lv
