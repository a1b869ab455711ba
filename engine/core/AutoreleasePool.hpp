#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Node;

// Nodes made during a frame that nobody has taken yet. At the end of the frame every node still in the
// pool (no parent, not the running scene) is destroyed.
class AutoreleasePool {
public:
    ~AutoreleasePool();
    void add(Node* node);
    // The node was taken (given a parent, made the running scene) or destroyed.
    void forget(Node* node);
    void drain();
    [[nodiscard]] std::size_t size() const { return m_nodes.size(); }

private:
    std::vector<Node*> m_nodes;
};

} // namespace engine
