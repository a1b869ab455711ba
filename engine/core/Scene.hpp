#pragma once

#include "engine/core/Node.hpp"

namespace engine {

// The root of what the director shows; its size is the visible size.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    [[nodiscard]] std::string_view kind() const override { return "scene"; }
};

} // namespace engine
