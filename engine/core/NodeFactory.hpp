#pragma once

#include <memory>

namespace engine {

// The last step of every node factory: runs the new node's build step; a node that builds goes to the
// autorelease pool and comes back, one that fails is deleted at once and null comes back. A node whose
// build step or autorelease throws (no engine runs) is deleted too.
template <typename NodeType>
[[nodiscard]] NodeType* autoreleasedIfBuilt(NodeType* node) {
    std::unique_ptr<NodeType> built(node);
    if (!built->init()) {
        return nullptr;
    }
    built->autorelease();
    return built.release();
}

} // namespace engine
