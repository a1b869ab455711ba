#pragma once

// The moves between screens: each screen is reached through its scene factory, declared here and defined
// beside its screen, so that the title, the level select and the levels lead to one another without
// including one another. The caller hands the scene to the director, with or without a transition.

#include "game/kit/design_frame.hpp"

#include <initializer_list>

namespace engine {
class Scene;
}

namespace game {

// home::createScene(): the title screen (defined in menus/).
engine::Scene* createHomeScene();
// level_screen::createScene(): the level select (defined in menus/).
engine::Scene* createLevelSelectScene();
// A new scene holding a new level scene of level 1 to 10; another number is reported and opens level 1
// (defined in level/).
engine::Scene* createLevelScene(int Level_Number);

// Has the pictures of the given levels (levelPictureNames) decoded ahead, off the game's thread, in
// place of the levels asked for last; an empty list lets them go. Nothing on screen depends on it. The
// screens that lead to a level call it (defined in level/, which knows each level's pictures).
void prefetchLevelPictures(std::initializer_list<int> levelNumbers);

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
