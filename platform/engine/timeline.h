#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

#include "platform/engine/lifetime.h"
#include "platform/engine/node.h"

namespace lv {

// Target values of a linear tween; unset fields are left alone.
struct TweenTo {
    std::optional<double> alpha;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> rotation;
};

using TimerId = std::uint64_t;

// An opacity tween under way: elements whose fades agree in every field fade together.
struct AlphaFade {
    double start = 0;
    double end = 0;
    double from = 0;
    double to = 0;
    bool operator==(const AlphaFade&) const = default;
};

// The clock of the app with its one-shot timers and linear tweens. It moves only when told
// (advanceTo), so the same code runs on the virtual clock of the script driver and on the real
// clock of the window. Everything due at one instant runs in the order it was scheduled.
class Timeline {
  public:
    double now() const { return now_; }

    // Runs `fn` once, `delayMs` from now, unless `owner` has ended by then.
    TimerId after(double delayMs, std::function<void()> fn, Owner owner = {});
    void cancel(TimerId id);

    // Starts a linear tween on `node` after `delayMs`. Each tween takes its start values when it
    // begins, so tweens queued one after another chain, and tweens may overlap: the one started
    // later writes last.
    void tween(const NodePtr& node, TweenTo to, double delayMs, double durationMs);

    // Sprites whose frame must follow the clock.
    void track(const std::shared_ptr<SpriteNode>& sprite);

    // Moves the clock to `t`, running everything due on the way in time order.
    void advanceTo(double t);
    void advanceBy(double ms) { advanceTo(now_ + ms); }

    // When the next timer or tween step falls due, if any.
    std::optional<double> nextDue() const;
    // True while a tween or sprite is changing what is drawn.
    bool animating() const;
    // The opacity tweens under way, one per element: the one started last, which writes last.
    std::vector<std::pair<const Node*, AlphaFade>> alphaFades() const;

    // Called after every timer callback; the scene manager empties its bin here.
    std::function<void()> afterEachEvent;

  private:
    struct Event {
        double at;
        std::uint64_t seq;
        TimerId id;
        std::function<void()> fn;
        Owner owner;
    };
    struct Later {
        bool operator()(const Event& a, const Event& b) const {
            return a.at != b.at ? a.at > b.at : a.seq > b.seq;
        }
    };
    struct ActiveTween {
        std::weak_ptr<Node> node;
        TweenTo from;
        TweenTo to;
        double start;
        double end;
        std::uint64_t order;
    };

    TimerId schedule(double at, std::function<void()> fn, Owner owner);
    void applyTweens();
    void updateSprites();
    static void write(Node& node, const ActiveTween& tw, double f);

    double now_ = 0;
    std::uint64_t nextSeq_ = 1;
    std::priority_queue<Event, std::vector<Event>, Later> queue_;
    std::vector<TimerId> cancelled_;
    std::vector<ActiveTween> active_;
    std::vector<std::weak_ptr<SpriteNode>> sprites_;
};

}  // namespace lv
