/*
 * Drives timers, tweens and sprites from one clock that moves only inside advanceTo, which jumps
 * from one queued event to the next and runs each at its own time. A tween uses the same queue
 * twice: one event reads its start values and makes it active, a second writes the exact target
 * and drops it, and applyTweens interpolates in between. Nodes and sprites are held weakly, so an
 * animation never keeps an element alive.
 */
#include "platform/engine/timeline.h"

#include <algorithm>

namespace lv {

TimerId Timeline::schedule(double at, std::function<void()> fn, Owner owner) {
    // One number serves as the tie-breaker for equal times and as the id that cancel() takes.
    const std::uint64_t seq = nextSeq_++;
    queue_.push(Event{at, seq, seq, std::move(fn), std::move(owner)});
    return seq;
}

TimerId Timeline::after(double delayMs, std::function<void()> fn, Owner owner) {
    return schedule(now_ + std::max(0.0, delayMs), std::move(fn), std::move(owner));
}

void Timeline::cancel(TimerId id) {
    // A priority queue cannot be searched, so the event stays in it until it reaches the top and
    // is skipped there. Until then nextDue() may still report its time.
    cancelled_.push_back(id);
}

void Timeline::tween(const NodePtr& node, TweenTo to, double delayMs, double durationMs) {
    std::weak_ptr<Node> weak = node;
    after(delayMs, [this, weak, to, durationMs] {
        auto n = weak.lock();
        if (!n) return;
        // The order number is drawn when the tween begins, not when it is requested, so it ranks
        // tweens by actual start.
        ActiveTween tw{weak, {}, to, now_, now_ + std::max(0.0, durationMs), nextSeq_++};
        tw.from.alpha = n->alpha;
        tw.from.x = n->pos.x;
        tw.from.y = n->pos.y;
        tw.from.rotation = n->rotation;
        // A tween without duration never becomes active, which keeps applyTweens from dividing by
        // zero.
        if (tw.end <= tw.start) {
            write(*n, tw, 1.0);
            return;
        }
        active_.push_back(tw);
        const std::uint64_t order = tw.order;
        schedule(tw.end,
                 [this, order] {
                     // Looked up by order number because active_ may have grown or shrunk since.
                     // No match means the tween was already dropped along with its node.
                     auto it = std::find_if(active_.begin(), active_.end(),
                                            [&](const ActiveTween& a) { return a.order == order; });
                     if (it == active_.end()) return;
                     if (auto target = it->node.lock()) write(*target, *it, 1.0);
                     active_.erase(it);
                 },
                 {});
    });
}

void Timeline::track(const std::shared_ptr<SpriteNode>& sprite) {
    sprite->updateFrame(now_);
    sprites_.push_back(sprite);
}

void Timeline::write(Node& node, const ActiveTween& tw, double f) {
    // Returns the target itself at the end, since a + (b - a) can miss b by a rounding error.
    auto lerp = [f](double a, double b) { return f >= 1.0 ? b : a + (b - a) * f; };
    if (tw.to.alpha) node.alpha = lerp(*tw.from.alpha, *tw.to.alpha);
    if (tw.to.x) node.pos.x = lerp(*tw.from.x, *tw.to.x);
    if (tw.to.y) node.pos.y = lerp(*tw.from.y, *tw.to.y);
    if (tw.to.rotation) node.rotation = lerp(*tw.from.rotation, *tw.to.rotation);
}

void Timeline::applyTweens() {
    for (const auto& tw : active_) {
        auto node = tw.node.lock();
        if (!node) continue;
        write(*node, tw, (now_ - tw.start) / (tw.end - tw.start));
    }
}

void Timeline::updateSprites() {
    std::erase_if(sprites_, [](const std::weak_ptr<SpriteNode>& s) { return s.expired(); });
    for (auto& weak : sprites_) {
        if (auto sprite = weak.lock()) sprite->updateFrame(now_);
    }
}

void Timeline::advanceTo(double t) {
    while (!queue_.empty() && queue_.top().at <= t) {
        // Copied and popped before it runs, because the callback may schedule more events. Those
        // due by `t` still run in this same call.
        Event ev = queue_.top();
        queue_.pop();
        auto c = std::find(cancelled_.begin(), cancelled_.end(), ev.id);
        if (c != cancelled_.end()) {
            cancelled_.erase(c);
            continue;
        }
        if (ev.at > now_) {
            now_ = ev.at;
            // Written before the callback, so that chained tweens join up. If one fades 1 to 0
            // over 0 to 100 ms and the next begins at 100, this writes 0 first and the next starts
            // from 0, even though the first one's end event is still queued.
            applyTweens();
        }
        if (ev.owner.alive()) {
            ev.fn();
            if (afterEachEvent) afterEachEvent();
        }
    }
    if (t > now_) now_ = t;
    applyTweens();
    // Tweens whose node has gone are dropped here rather than kept until their end.
    std::erase_if(active_, [](const ActiveTween& tw) { return tw.node.expired(); });
    // Sprite frames are refreshed once per call, so callbacks run above still see the earlier
    // frame.
    updateSprites();
}

std::optional<double> Timeline::nextDue() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.top().at;
}

bool Timeline::animating() const {
    if (!active_.empty()) return true;
    for (const auto& weak : sprites_) {
        auto sprite = weak.lock();
        // Two passes of 400 ms count as animating until 800 ms after startMs; from then on the
        // last frame is held.
        if (sprite && now_ - sprite->startMs < sprite->sequence.totalMs()) return true;
    }
    return false;
}

std::vector<std::pair<const Node*, AlphaFade>> Timeline::alphaFades() const {
    std::vector<std::pair<const Node*, AlphaFade>> fades;
    // Runs parallel to `fades`: the same index holds the order number of the tween recorded there.
    std::vector<std::uint64_t> orders;
    for (const auto& tw : active_) {
        if (!tw.to.alpha) continue;
        const auto node = tw.node.lock();
        if (!node) continue;
        const AlphaFade fade{tw.start, tw.end, *tw.from.alpha, *tw.to.alpha};
        auto it = std::find_if(fades.begin(), fades.end(),
                               [&](const auto& f) { return f.first == node.get(); });
        if (it == fades.end()) {
            fades.emplace_back(node.get(), fade);
            orders.push_back(tw.order);
        } else if (const auto i = static_cast<std::size_t>(it - fades.begin());
                   tw.order > orders[i]) {
            it->second = fade;
            orders[i] = tw.order;
        }
    }
    return fades;
}

}  // namespace lv
