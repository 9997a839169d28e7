/*
 * Keeps a queue of alerts and works out where each part of the front one goes on the canvas.
 * Raising an alert, or closing the one before it, measures and wraps its text into layout_, and
 * touches are then tested against the button boxes stored there. A press is followed from its
 * start to its release, and only a release that counts as a choice moves the queue on. The
 * revision counter goes up along the way so that the owner can tell when to redraw.
 */
#include "platform/common/alert_panel.h"

#include <algorithm>
#include <sstream>

#include "platform/services/text_metrics.h"

namespace lv {

namespace {

// Sized for a child's tablet held at arm's length: large type, large buttons.
constexpr double kPadding = 36;
constexpr double kTextWidth = 560;
constexpr double kMinWidth = 420;
constexpr double kMaxWidth = kCanvasWidth - 64;
constexpr double kTitleLine = AlertPanel::kTitleSize * 1.25;
constexpr double kMessageLine = AlertPanel::kMessageSize * 1.4;
constexpr double kTitleGap = 14;
constexpr double kButtonGap = 28;
constexpr double kButtonHeight = 60;
constexpr double kButtonMinWidth = 140;
constexpr double kButtonSpacing = 24;

bool inside(Point p, Point centre, Size size) {
    return p.x >= centre.x - size.w / 2 && p.x <= centre.x + size.w / 2 &&
           p.y >= centre.y - size.h / 2 && p.y <= centre.y + size.h / 2;
}

}  // namespace

// An alert raised while another is up only waits: layout_ goes on describing the front of the
// queue, so a press in progress is undisturbed.
void AlertPanel::show(Alert alert) {
    queue_.push_back(std::move(alert));
    if (queue_.size() == 1) lay(queue_.front());
    ++revision_;
}

void AlertPanel::touch(TouchPhase phase, Point at) {
    if (!shown()) return;
    const auto hit = buttonAt(at);
    const auto before = pressed_;
    switch (phase) {
        case TouchPhase::Began:
            down_ = true;
            began_ = hit;
            pressed_ = hit;
            break;
        case TouchPhase::Moved:
            // Sliding off the button clears the highlight and sliding back restores it, since
            // began_ is kept. The test on began_ stops a touch that began beside the buttons from
            // lighting one.
            pressed_ = began_ && hit == began_ ? began_ : std::nullopt;
            break;
        case TouchPhase::Ended: {
            // A touch that began before the alert came up chooses nothing. An alert without
            // buttons closes on any touch of its own.
            const bool chosen =
                down_ && (layout_.buttons.empty() || (began_.has_value() && hit == began_));
            down_ = false;
            began_.reset();
            pressed_.reset();
            // close() raises the revision itself, so the comparison below is skipped.
            if (chosen) return close();
            break;
        }
        case TouchPhase::Cancelled:
            down_ = false;
            began_.reset();
            pressed_.reset();
            break;
    }
    if (pressed_ != before) ++revision_;
}

void AlertPanel::dismiss() {
    if (shown()) close();
}

// The queue must not be empty here; both callers check shown() first. Clearing the touch state
// keeps a finger still held down from answering the next alert when it lifts.
void AlertPanel::close() {
    queue_.pop_front();
    down_ = false;
    began_.reset();
    pressed_.reset();
    if (shown()) lay(queue_.front());
    ++revision_;
}

std::optional<std::size_t> AlertPanel::buttonAt(Point at) const {
    for (std::size_t i = 0; i < layout_.buttons.size(); ++i) {
        if (inside(at, layout_.buttons[i].centre, layout_.buttons[i].size)) return i;
    }
    return std::nullopt;
}

// Fills lines greedily, word by word. Line breaks in the text are kept, but blank lines vanish and
// runs of spaces shrink to one. A word wider than the limit is not split: it gets a line of its
// own.
std::vector<std::string> AlertPanel::wrap(const std::string& text, double fontSize, bool bold,
                                          double width) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            const std::string longer = line.empty() ? word : line + " " + word;
            if (line.empty() || metrics_.measure(longer, fontSize, bold).w <= width) {
                line = longer;
            } else {
                lines.push_back(line);
                line = word;
            }
        }
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

void AlertPanel::lay(const Alert& alert) {
    Layout l;
    const auto title = wrap(alert.title, kTitleSize, true, kTextWidth);
    const auto message = wrap(alert.message, kMessageSize, false, kTextWidth);

    // Widths are compared without padding: 420 - 2 * 36 = 348 is the least.
    double widest = kMinWidth - 2 * kPadding;
    for (const auto& t : title) widest = std::max(widest, metrics_.measure(t, kTitleSize, true).w);
    for (const auto& m : message) {
        widest = std::max(widest, metrics_.measure(m, kMessageSize, false).w);
    }
    std::vector<double> buttonWidths;
    double row = 0;
    for (const auto& b : alert.buttons) {
        buttonWidths.push_back(
            std::max(kButtonMinWidth, metrics_.measure(b, kLabelSize, true).w + 56));
        // Spacing is added from the second button on, so two of 140 make a row of 140 + 24 + 140 =
        // 304.
        row += buttonWidths.back() + (buttonWidths.size() > 1 ? kButtonSpacing : 0);
    }
    widest = std::max(widest, row);

    // This sum must match the steps y takes below. One title line, one message line and buttons
    // give 37.5 + 14 + 33.6 = 85.1 of text and a panel 36 + 85.1 + 88 + 36 = 245.1 high.
    const double textHeight = static_cast<double>(title.size()) * kTitleLine +
                              (title.empty() || message.empty() ? 0 : kTitleGap) +
                              static_cast<double>(message.size()) * kMessageLine;
    const double buttonsHeight = alert.buttons.empty() ? 0 : kButtonGap + kButtonHeight;
    l.size = {std::min(kMaxWidth, widest + 2 * kPadding),
              kPadding + textHeight + buttonsHeight + kPadding};
    l.centre = {kCanvasWidth / 2, kCanvasHeight / 2};

    double y = l.centre.y - l.size.h / 2 + kPadding;
    for (const auto& t : title) {
        l.title.push_back({t, {l.centre.x, y + kTitleLine / 2}});
        y += kTitleLine;
    }
    if (!title.empty() && !message.empty()) y += kTitleGap;
    for (const auto& m : message) {
        l.message.push_back({m, {l.centre.x, y + kMessageLine / 2}});
        y += kMessageLine;
    }
    y += kButtonGap;
    // The row is centred as a whole: at 304 wide it starts 152 left of the centre, putting two
    // buttons of 140 at 82 to either side.
    double x = l.centre.x - row / 2;
    for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
        l.buttons.push_back({alert.buttons[i],
                             {x + buttonWidths[i] / 2, y + kButtonHeight / 2},
                             {buttonWidths[i], kButtonHeight}});
        x += buttonWidths[i] + kButtonSpacing;
    }
    layout_ = std::move(l);
}

}  // namespace lv
