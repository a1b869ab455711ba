#pragma once

// The level scene: one layer class for all ten levels, built for one Level_Number out of that level's row
// of Level_Content_Table. Construction (level/) lays out every node and binds the callbacks of level play
// (level/play/), which runs the level from then on.

#include "engine/base/Geometry.hpp"
#include "engine/core/Layer.hpp"
#include "game/level/content/level_positions.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace engine {
class Label;
class Menu;
class MenuItemImage;
class ParticleSystem;
class Scene;
class Sprite;
struct Touch;
} // namespace engine

// Items, icons and slot labels are numbered 1 to 10 and the slots 1 to 5; element 0 of these arrays is
// never read or written, so the numbers in the code are the numbers the player sees.
namespace game {
inline constexpr int kColonCount = 3;
} // namespace game

// Every node field is a non-owning pointer: the node is a child of this layer (a menu item: of its menu)
// and goes with it. The fields are read and written directly by construction and by level play. The
// member functions are defined in several files; each section below names its file, from game/level/.
class level_layer : public engine::Layer {
public:
    // --- Creation and destruction: level_layer.cpp ---
    // A built level scene of `Level_Number` (autoreleased), or null when the build step fails.
    static level_layer* create(int Level_Number);
    // A new scene holding a new level scene of `Level_Number`.
    static engine::Scene* createScene(int Level_Number);
    level_layer();
    ~level_layer() override;
    [[nodiscard]] std::string_view screenName() const override { return "level_layer"; }
    [[nodiscard]] std::optional<int> screenLevel() const override { return Level_Number; }

    // --- The build step: level_build.cpp ---
    // Sets the countdown, the flags and the ratios, makes every node (through backdrop.cpp, find_list.cpp,
    // hud_menus.cpp, panels.cpp and score_time_hint_display.cpp), binds play.
    bool init() override;

    // --- Level play. The start of play, the per-frame step, pause and resume: play/play_state.cpp ---
    void update(float dt) override;
    void touch_screen(float dt);
    void Game_Pause();
    void Game_Resume();
    void Park_Hint_Particle();

    // --- A touch on the picture, the way a tap takes to a find or a miss: play/touch_road.cpp ---
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // --- The find of an item: play/finding_an_item.cpp ---
    void Set_All_Real_Object_Touch_Action();

    // --- The score of a find: play/scoring.cpp ---
    void Show_isScore(const engine::Touch& touch);

    // --- A miss and the game over by score: play/miss_penalty.cpp ---
    void Show_isNagative_Score(const engine::Touch& touch);
    void Score_Game_Over();
    void Game_Over_Layout();

    // --- The seconds left and the game over by time: play/countdown.cpp ---
    void Show_time(float dt);
    void Time_Game_Over();

    // --- Hints and the no-hint popup: play/hints.cpp ---
    void Hint_button_Click();
    void Show_isHint();
    void Close_Button_Step();
    void Video_Button_Step();
    void No_Hint_Layout();
    void Close_Park_Layout();

    // --- The settings drop-down and the pause panel: play/settings_and_pause.cpp ---
    void seting_method();
    void pause_button_Click();
    void sound_button_Click();
    void Resume_Button_Step();
    void Pause_Layout();
    void Resume_Park_Layout();

    // --- The completed level: play/level_completion.cpp ---
    void level_Complete(float dt);
    void Complete_Layout();

    // --- The ways out of the level: play/leaving_the_level.cpp ---
    void level_button_Click();
    void Home_Button_Step();
    void Restart_Button_Step();
    void Next_Level_Button_Step();

    // --- The record, in declaration order ---
    int Level_Number = 0;
    float SCALE_RATIO_X = 0.0f;
    float SCALE_RATIO_Y = 0.0f;
    engine::Sprite* Level_Bg = nullptr;
    engine::Sprite* Extra_Object = nullptr;
    engine::Sprite* Find_Panel = nullptr;
    std::array<int, game::kItemCount + 1> Is_Real_Object_Found{};
    engine::Sprite* Mascot = nullptr;
    engine::MenuItemImage* Pause_Item = nullptr;
    engine::MenuItemImage* Hint_Item = nullptr;
    engine::MenuItemImage* Sound_Item = nullptr;
    engine::MenuItemImage* Level_Item = nullptr;
    engine::MenuItemImage* Setting_Item = nullptr;
    engine::Menu* Setting_Menu = nullptr;
    engine::Menu* Hud_Menu = nullptr;
    engine::Sprite* Score_Panel = nullptr;
    engine::Sprite* Hint_Panel = nullptr;
    std::array<engine::Sprite*, game::kItemCount + 1> Object_Name{};
    engine::Sprite* No_Hint_Popup = nullptr;
    engine::Sprite* Video_Button = nullptr;
    engine::Sprite* Close_Button = nullptr;
    std::array<engine::Vec2, game::kItemCount + 1> Find_Slot_Position{};
    std::array<engine::Sprite*, game::kItemCount + 1> Find_Object{};
    std::array<engine::Sprite*, game::kItemCount + 1> Real_Object{};
    int Time_Count = 0;
    std::array<int, game::kItemCount + 1> Real_Object_Touch{};
    std::array<int, game::kItemCount + 1> Hint_Object_Mark{};
    int rightcount = 0;
    int isRightTouch = 0;
    int Hint_Value = 0;
    std::array<bool, game::kSlotCount + 1> Next_Object_Enable{};
    engine::Label* Score_Popup_Label = nullptr;
    engine::Label* Time_Title_Label = nullptr;
    engine::Label* Score_Title_Label = nullptr;
    engine::Label* Score_Label = nullptr;
    engine::Label* Time_Label = nullptr;
    engine::Label* Nagative_Score_Label = nullptr;
    engine::Label* Hint_Label = nullptr;
    std::array<engine::Sprite*, game::kColonCount> Colon_Sprite{};
    engine::ParticleSystem* Bg_Particle = nullptr;
    engine::ParticleSystem* Bg_Particle_2 = nullptr;
    engine::Sprite* Game_Over_Text = nullptr;
    engine::Sprite* Panel_Back = nullptr;
    engine::Sprite* Restart_Button = nullptr;
    engine::Sprite* Resume_Button = nullptr;
    engine::Sprite* Home_Button = nullptr;
    engine::Sprite* Pause_Panel = nullptr;
    engine::Sprite* Next_Level_Button = nullptr;
    bool isGamePause = false;
    bool isSettingOpen = false;
    engine::ParticleSystem* Hint_Particle = nullptr;
};
