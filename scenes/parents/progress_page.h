#pragma once

#include <string>
#include <vector>

#include "platform/engine/node.h"
#include "progress/child_progress.h"

namespace lv {

class AppContext;
struct Language;
class ProgressStore;
class Scene;

// What your child knows: opened from the parent area, over it. Per room, its six words with
// what the child did in the listening game (found at the first try, after a hint, at another
// try, or not yet, and in which languages); how many of the house's words were found at the
// first try; the rounds played; the quiz runs with their results and dates; and the time played
// today and this week. Read from the store as the page opens; in the grown-up's language.
class ProgressPage {
  public:
    ProgressPage(AppContext& ctx, Scene& owner, ProgressStore& store);
    void open(const Language& grownUpLanguage);
    void close();
    bool isOpen() const { return !elements_.empty(); }

  private:
    void addRoomColumn(const std::string& room, double x, const ChildProgress& progress);
    void add(NodePtr node) { elements_.push_back(std::move(node)); }

    AppContext& ctx_;
    Scene& owner_;
    ProgressStore& store_;
    const Language* language_;  // the grown-up's, given as the page opens
    std::vector<NodePtr> elements_;
};

}  // namespace lv
