#include "game/level/level_layer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "game/kit/scene_frame.hpp"
#include "game/kit/screen_moves.hpp"
#include "game/level/content/level_content.hpp"

using namespace game;

level_layer::level_layer() = default;

level_layer::~level_layer() = default;

level_layer* level_layer::create(int Level_Number) {
    // The number is stored before the build step, which needs it to find the level's row.
    return createScreen<level_layer>(
        [Level_Number](level_layer& layer) { layer.Level_Number = Level_Number; });
}

engine::Scene* level_layer::createScene(int Level_Number) {
    return sceneWithLayer(create(Level_Number));
}

engine::Scene* game::createLevelScene(int Level_Number) {
    // Only the ten entry points exist; a number from elsewhere (a script, a save) must not build a scene
    // whose record and content disagree.
    if (Level_Number < kFirstLevel || Level_Number > kLevelCount) {
        engine::diagnostic("there is no level %d; opening level %d", Level_Number, kFirstLevel);
        Level_Number = kFirstLevel;
    }
    return level_layer::createScene(Level_Number);
}

void game::prefetchLevelPictures(std::initializer_list<int> levelNumbers) {
    std::vector<std::string> names;
    for (const int Level_Number : levelNumbers) {
        const std::vector<std::string> level = levelPictureNames(Level_Number);
        names.insert(names.end(), level.begin(), level.end());
    }
    engine::Engine::current().resourceCache().prefetchImages(names);
}
