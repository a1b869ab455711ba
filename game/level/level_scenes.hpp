#pragma once

namespace engine {
class Scene;
}

// The entry points of the ten levels: each makes a new scene holding a new level scene of its level.
struct level1 {
    static engine::Scene* createScene();
};
struct level2 {
    static engine::Scene* createScene();
};
struct level3 {
    static engine::Scene* createScene();
};
struct level4 {
    static engine::Scene* createScene();
};
struct level5 {
    static engine::Scene* createScene();
};
struct level6 {
    static engine::Scene* createScene();
};
struct level7 {
    static engine::Scene* createScene();
};
struct level8 {
    static engine::Scene* createScene();
};
struct level9 {
    static engine::Scene* createScene();
};
struct level10 {
    static engine::Scene* createScene();
};

// The scene of level 1 to 10 by number (the same as levelN::createScene()).
engine::Scene* create_level_scene(int Level_Number);
