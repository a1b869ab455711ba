#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Node;

// Nodes made during a frame that nobody has taken yet. At the end of the frame every node still in the
// pool (no parent, not the running scene) is destroyed by Node::releaseUnclaimed; the pool itself only
// keeps the list, so that it needs nothing of the node it holds.
class AutoreleasePool {
public:
    void add(Node* node);
    // The node was taken (given a parent, made the running scene) or destroyed.
    void forget(Node* node);
    // Empties the pool and hands over what it held, in the order it came.
    [[nodiscard]] std::vector<Node*> takeAll();
    [[nodiscard]] std::size_t size() const { return m_nodes.size(); }

private:
    std::vector<Node*> m_nodes;
};

} // namespace engine
