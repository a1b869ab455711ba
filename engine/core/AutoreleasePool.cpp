#include "engine/core/AutoreleasePool.hpp"

#include <algorithm>
#include <utility>

namespace engine {

void AutoreleasePool::add(Node* node) {
    m_nodes.push_back(node);
}

void AutoreleasePool::forget(Node* node) {
    // Nodes are usually taken soon after they are made, so search from the back.
    auto it = std::find(m_nodes.rbegin(), m_nodes.rend(), node);
    if (it != m_nodes.rend()) {
        m_nodes.erase(std::next(it).base());
    }
}

std::vector<Node*> AutoreleasePool::takeAll() {
    return std::exchange(m_nodes, {});
}

} // namespace engine
