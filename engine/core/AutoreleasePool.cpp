#include "engine/core/AutoreleasePool.hpp"

#include "engine/core/Node.hpp"

#include <algorithm>

namespace engine {

AutoreleasePool::~AutoreleasePool() {
    drain();
}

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

void AutoreleasePool::drain() {
    // Destroying a node may autorelease others (a removed child); keep going until the pool stays empty.
    while (!m_nodes.empty()) {
        std::vector<Node*> nodes;
        nodes.swap(m_nodes);
        for (Node* node : nodes) {
            node->releaseFromPool();
            if (node->parent() == nullptr) {
                delete node;
            }
        }
    }
}

} // namespace engine
