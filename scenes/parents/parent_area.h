#pragma once

#include <memory>
#include <vector>

#include "platform/engine/node.h"
#include "progress/parent_choices.h"
#include "scenes/parents/progress_page.h"

namespace lv {

class AppContext;
struct Language;
class ProgressStore;
class Scene;

// The grown-ups' own panel, behind the parental gate: music, sounds and spoken words, the
// rooms' banner and the pictures' shape on screens of another shape (fitted inside rather than
// stretched) switched on and off, and the progress reset after a confirmation. Choices are
// written to the store the moment they change and hold from then on. Its progress button opens
// what the child knows.
class ParentArea {
  public:
    ParentArea(AppContext& ctx, Scene& owner, ProgressStore& store);
    ~ParentArea();
    ParentArea(const ParentArea&) = delete;
    ParentArea& operator=(const ParentArea&) = delete;

    void open();
    void close();
    bool isOpen() const { return !elements_.empty(); }

  private:
    struct Switch;
    void addSwitch(const char* id, const char* label, bool ParentChoices::*choice, double y);
    void flip(Switch& which);
    void askReset();
    void closeConfirmation();
    void reset();

    AppContext& ctx_;
    Scene& owner_;
    ProgressStore& store_;
    ParentChoices choices_;
    const Language* language_;  // the system's, read again as the area opens
    std::vector<NodePtr> elements_;
    std::vector<NodePtr> confirmation_;
    std::vector<std::unique_ptr<Switch>> switches_;
    ProgressPage progressPage_;
};

}  // namespace lv
