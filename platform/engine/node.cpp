/*
 * Keeps both directions of the node tree in step: a group shares ownership of its children, and
 * each child holds a plain pointer back that is cleared when they part.
 */
#include "platform/engine/node.h"

#include <algorithm>

namespace lv {

void Node::removeFromParent() {
    if (parent_) parent_->remove(*this);
}

bool Node::contains(Point p) const {
    return p.x >= pos.x - size.w / 2 && p.x <= pos.x + size.w / 2 && p.y >= pos.y - size.h / 2 &&
           p.y <= pos.y + size.h / 2;
}

// A child held elsewhere can outlive its group and must not keep a dangling parent.
GroupNode::~GroupNode() {
    for (auto& child : children_) child->parent_ = nullptr;
}

void GroupNode::adopt(NodePtr node) {
    if (!node) return;
    // Adding a node to the group it is already in therefore moves it to the front.
    if (node->parent_) node->parent_->remove(*node);
    node->parent_ = this;
    children_.push_back(std::move(node));
}

void GroupNode::remove(Node& node) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const NodePtr& child) { return child.get() == &node; });
    if (it == children_.end()) return;
    (*it)->parent_ = nullptr;
    children_.erase(it);
}

void GroupNode::clear() {
    for (auto& child : children_) child->parent_ = nullptr;
    children_.clear();
}

}  // namespace lv
