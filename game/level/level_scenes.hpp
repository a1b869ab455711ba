#pragma once

#include "game/level/content/level_positions.hpp"

namespace engine {
class Scene;
}

namespace game {

// A new scene holding a new level scene of level 1 to 10; another number is reported and opens level 1.
engine::Scene* createLevelScene(int Level_Number);

// The entry point of one level: a new scene holding a new level scene of that level.
template <int Level_Number>
struct LevelEntryPoint {
    static_assert(Level_Number >= kFirstLevel && Level_Number <= kLevelCount);
    static engine::Scene* createScene() { return createLevelScene(Level_Number); }
};

} // namespace game

// The ten levels' entry points, level1::createScene() to level10::createScene().
using level1 = game::LevelEntryPoint<1>;
using level2 = game::LevelEntryPoint<2>;
using level3 = game::LevelEntryPoint<3>;
using level4 = game::LevelEntryPoint<4>;
using level5 = game::LevelEntryPoint<5>;
using level6 = game::LevelEntryPoint<6>;
using level7 = game::LevelEntryPoint<7>;
using level8 = game::LevelEntryPoint<8>;
using level9 = game::LevelEntryPoint<9>;
using level10 = game::LevelEntryPoint<10>;
