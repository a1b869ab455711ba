#pragma once

// Opens level scenes on an in-memory engine for the level scene tests.

#include "engine/backends/memory/MemoryDriver.hpp"
#include "engine/core/Scene.hpp"
#include "game/kit/screen_moves.hpp"
#include "game/level/level_layer.hpp"
#include "game/state/game_state.hpp"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <vector>

namespace level_test {

// The level scene held by a scene made by one of the entry points.
inline level_layer* layer_of(engine::Scene* scene) {
    if (scene == nullptr || scene->children().empty()) {
        return nullptr;
    }
    return dynamic_cast<level_layer*>(scene->children().front());
}

// Makes a new scene of the level the director's running one (nothing has stepped yet) and returns its layer.
inline level_layer* run_level(engine::memory::MemoryDriver& driver, int level) {
    engine::Scene* scene = game::createLevelScene(level);
    driver.engine().director().runWithScene(scene);
    return layer_of(scene);
}

// Where a node stands in its parent's drawing order.
inline std::ptrdiff_t draw_index(const engine::Node* node) {
    const auto& siblings = node->parent()->children();
    return std::find(siblings.begin(), siblings.end(), node) - siblings.begin();
}

// The layer's children of one z-order, in drawing order.
inline std::vector<const engine::Node*> children_at_z(const level_layer& layer, int z) {
    std::vector<const engine::Node*> nodes;
    for (const engine::Node* child : layer.children()) {
        if (child->localZOrder() == z) {
            nodes.push_back(child);
        }
    }
    return nodes;
}

} // namespace level_test
