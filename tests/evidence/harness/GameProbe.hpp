#pragma once

// Looks at the running game from outside, as a player sees it: which screen runs, where a node is on the
// screen, and which of the screen's buttons and items can be reached by a tap right now.

#include "engine/base/Geometry.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Director;
class Layer;
class Node;
} // namespace engine

class level_layer;

namespace evidence {

// The screen layer of the running scene (its first child that is a layer), or null.
[[nodiscard]] engine::Layer* runningLayer(const engine::Director& director);
// Its screen class name ("home", "level_screen", "level_layer"), or "" when no screen runs.
[[nodiscard]] std::string runningScreenName(const engine::Director& director);

template <class Screen>
[[nodiscard]] Screen* runningScreen(const engine::Director& director) {
    return dynamic_cast<Screen*>(runningLayer(director));
}

// The centre of the node's content on the screen, in points of the visible frame.
[[nodiscard]] engine::Vec2 screenCentre(const engine::Node& node);
// Shown (itself and every ancestor visible) with its centre inside the visible frame.
[[nodiscard]] bool isReachable(const engine::Node* node, engine::Size visible);

// The score global of the level a level scene plays.
[[nodiscard]] int levelScore(const level_layer& level);

// What a player could tap on the running screen now, by kind; only reachable nodes are listed.
struct TapTargets {
    // Level select's level buttons, the title screen's buttons.
    std::vector<engine::Vec2> menuButtons;
    // Level select's page buttons: towards the later pages, and back.
    std::vector<engine::Vec2> pageForward;
    std::vector<engine::Vec2> pageBack;
    // The level's settings and hint items, and the settings drop-down's items while it is open.
    std::vector<engine::Vec2> hudItems;
    // The pause, completion and game-over panels' buttons and the no-hint popup's buttons.
    std::vector<engine::Vec2> panelButtons;
    // The hidden items the find list asks for now.
    std::vector<engine::Vec2> hiddenItems;
};
[[nodiscard]] TapTargets tapTargets(const engine::Director& director);

} // namespace evidence
