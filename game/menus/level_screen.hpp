#pragma once

// The level-select screen: ten level buttons, two a page on five pages, two page buttons, locked levels
// dimmed by the unlock state, a particle effect, the mascot and a full-screen ad.

#include "engine/core/Layer.hpp"
#include "game/kit/design_frame.hpp"

#include <array>
#include <cstdint>

namespace engine {
class ParticleSystem;
class Scene;
class Sprite;
struct Touch;
} // namespace engine

class level_screen : public engine::Layer {
public:
    static constexpr int kLastPage = 4;
    // A level button at full opacity is open; dimmed, it ignores taps.
    static constexpr std::uint8_t kOpenLevelOpacity = 255;
    static constexpr std::uint8_t kLockedLevelOpacity = 100;
    // The page lock lasts as long as the slowest slide of a page change.
    static constexpr double kPageLockTime = 1.5;

    // A built level-select screen (autoreleased), or null when the build step fails.
    static level_screen* create();
    // A new scene holding a new level-select screen.
    static engine::Scene* createScene();

    ~level_screen() override;
    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    [[nodiscard]] std::string_view screenName() const override { return "level_screen"; }

    // Lifts the page lock; runs once, kPageLockTime after a page tap.
    void nextEnabled(float dt);
    void TapSound();

    float SCALE_RATIO_X = 0.0f;
    float SCALE_RATIO_Y = 0.0f;
    engine::Sprite* Level_Screen_Bg = nullptr;
    // On the right; shows the following page.
    engine::Sprite* Previous_Button = nullptr;
    // On the left; shows the preceding page.
    engine::Sprite* Next_Button = nullptr;
    // Element i is the button of level i + 1.
    std::array<engine::Sprite*, game::kLevelCount> Level_Button{};
    engine::Sprite* Level_Screen_Overlay = nullptr;
    engine::Sprite* Mascot = nullptr;
    int Page_No = 0;
    bool Previous_Locked = false;
    bool Next_Locked = false;
    engine::ParticleSystem* Level_Screen_Particle = nullptr;

private:
    // True when the touch opened a level.
    bool open_level_at(engine::Vec2 p);
    void page_forward();
    void page_backward();
    void lock_pages();
    // The open levels of the page shown are decoded ahead of the tap that opens one.
    void prefetch_page();
};
