#pragma once

namespace engine {

// The last step of every node factory: runs the new node's build step; a node that builds goes to the
// autorelease pool and comes back, one that fails is deleted at once and null comes back.
template <typename NodeType>
[[nodiscard]] NodeType* autoreleasedIfBuilt(NodeType* node) {
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

} // namespace engine
