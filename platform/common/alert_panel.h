#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/node.h"

namespace lv {

class TextMetrics;

// The alerts of the desktop window, drawn by the window itself over the frame: no dialog of
// the system, so no thread and no process of its own that could outlive the app. One alert
// is shown at a time, in the order they were raised. While one is shown it takes every touch;
// releasing one of its buttons closes it. The panel lives and dies with the window.
class AlertPanel {
  public:
    struct Alert {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
    };

    // Where everything of the shown alert goes, in canvas points.
    struct Line {
        std::string text;
        Point centre;
    };
    struct Button {
        std::string label;
        Point centre;
        Size size;
    };
    struct Layout {
        Point centre;  // of the panel
        Size size;
        std::vector<Line> title;
        std::vector<Line> message;
        std::vector<Button> buttons;
    };

    static constexpr double kTitleSize = 30;
    static constexpr double kMessageSize = 24;
    static constexpr double kLabelSize = 26;

    explicit AlertPanel(TextMetrics& metrics) : metrics_(metrics) {}

    void show(Alert alert);
    bool shown() const { return !queue_.empty(); }
    const Layout& layout() const { return layout_; }
    // The button under the touch that is down, while it is over the button it began on.
    std::optional<std::size_t> pressed() const { return pressed_; }

    // A touch in canvas points; only meaningful while shown.
    void touch(TouchPhase phase, Point at);
    // Closes the shown alert as its first button would: the keyboard's answer.
    void dismiss();

    // Changes whenever what the panel shows changes, so that the window knows to draw.
    std::uint64_t revision() const { return revision_; }

  private:
    void lay(const Alert& alert);
    std::vector<std::string> wrap(const std::string& text, double fontSize, bool bold,
                                  double width);
    std::optional<std::size_t> buttonAt(Point at) const;
    void close();

    TextMetrics& metrics_;
    std::deque<Alert> queue_;
    Layout layout_;
    bool down_ = false;                 // a touch began while an alert was shown
    std::optional<std::size_t> began_;  // the button it began on
    std::optional<std::size_t> pressed_;
    std::uint64_t revision_ = 0;
};

}  // namespace lv
