#pragma once

// The title screen: background, play, second and sound buttons, the four title words, the magnifier and
// the mascot, with a banner ad. Play opens level select.

#include "engine/core/Layer.hpp"

namespace engine {
class Scene;
class Sprite;
struct Touch;
} // namespace engine

class home : public engine::Layer {
public:
    // A built title screen (autoreleased), or null when the build step fails.
    static home* create();
    // A new scene holding a new title screen.
    static engine::Scene* createScene();

    ~home() override;
    bool init() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    [[nodiscard]] std::string_view screenName() const override { return "home"; }

    float SCALE_RATIO_X = 0.0f;
    float SCALE_RATIO_Y = 0.0f;
    engine::Sprite* Home_Bg = nullptr;
    engine::Sprite* Play_Button = nullptr;
    engine::Sprite* More_Button = nullptr;
    engine::Sprite* Title_Word_1 = nullptr;
    engine::Sprite* Title_Word_3 = nullptr;
    engine::Sprite* Title_Word_2 = nullptr;
    engine::Sprite* Sound_Button = nullptr;
    engine::Sprite* Title_Word_4 = nullptr;
    engine::Sprite* Magnify_Icon = nullptr;
    engine::Sprite* Mascot = nullptr;
};
