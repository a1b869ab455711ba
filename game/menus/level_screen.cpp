#include "game/menus/level_screen.hpp"

#include "engine/core/CompositeActions.hpp"
#include "engine/core/EaseActions.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/IntervalActions.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/ParticleSystem.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Sprite.hpp"
#include "engine/core/Touch.hpp"
#include "engine/core/Transition.hpp"
#include "engine/services/AdService.hpp"
#include "game/level/level_scenes.hpp"
#include "game/menus/scene_frame.hpp"
#include "game/state/game_state.hpp"

#include <cstdio>

namespace {

constexpr const char* Page_Sound = "NextPrevToch.mp3";
constexpr const char* Page_Unlock_Timer = "nextEnabled";

// Where the pair of a page stands, and where the buttons of other pages wait.
constexpr float Page_First_X = 303.0f;
constexpr float Page_Second_X = 707.0f;
// Right after the build step the first button of page 0 stands four units right of Page_First_X.
constexpr float Built_First_X = 307.0f;
constexpr float Parked_Right_X = 1500.0f;
constexpr float Parked_Left_X = -1500.0f;
constexpr float Page_Y = 350.0f;

constexpr double Build_Slide_Time = 1.0;
constexpr double Page_Lead_Time = 0.5;
constexpr double Page_Follow_Delay = 0.5;
constexpr double Page_Follow_Time = 1.0;

constexpr std::uint8_t Dimmed_Next_Opacity = 150;
constexpr std::uint8_t Full_Opacity = 255;

constexpr int Background_Z = 0;
constexpr int Front_Z = 1;
constexpr int Level_Button_Z = 2;

// The lowest and highest unlock states that open levels beyond the first three.
constexpr int First_Unlock_State = 3;
constexpr int Last_Unlock_State = 9;
// The first level whose button may be locked, as an index into Level_Button.
constexpr int First_Lockable_Button = 3;

constexpr double Level_Transition_Time = 0.8;

// How each level's button opens its level. A level with a transition is always open and its button
// plays the tap animation; the others open at once and only while their button is unlocked.
struct Level_Door {
    engine::Scene* (*createScene)();
    engine::TransitionKind transition;
    bool sets_Get_Level_No;
};

constexpr Level_Door Level_Doors[Level_Count] = {
    {&level1::createScene, engine::TransitionKind::FadeThroughBlack, true},
    {&level2::createScene, engine::TransitionKind::FadeTilesTopRight, false},
    {&level3::createScene, engine::TransitionKind::FadeTilesDown, false},
    {&level4::createScene, engine::TransitionKind::None, false},
    {&level5::createScene, engine::TransitionKind::None, false},
    {&level6::createScene, engine::TransitionKind::None, false},
    {&level7::createScene, engine::TransitionKind::None, false},
    {&level8::createScene, engine::TransitionKind::None, false},
    {&level9::createScene, engine::TransitionKind::None, false},
    {&level10::createScene, engine::TransitionKind::None, false},
};

// The button that leads a page change moves at once; the other follows half a second later.
std::unique_ptr<engine::Action> lead_slide(engine::Vec2 to) {
    return engine::EaseBackIn::create(engine::MoveTo::create(Page_Lead_Time, to));
}

std::unique_ptr<engine::Action> follow_slide(engine::Vec2 to) {
    return engine::Sequence::create(
        engine::DelayTime::create(Page_Follow_Delay),
        engine::EaseBackOut::create(engine::MoveTo::create(Page_Follow_Time, to)));
}

// Starts a page slide. The build step's slide-in of the first pair may still run when the first page tap
// comes; left running, it would end after this slide and leave its button standing on every later page,
// where it takes the taps meant for the buttons shown there.
void slide(engine::Sprite* button, std::unique_ptr<engine::Action> action) {
    button->stopAllActions();
    button->runAction(std::move(action));
}

std::string level_button_image(int level_number) {
    char name[32];
    std::snprintf(name, sizeof name, "levelscreen%d.png", level_number);
    return name;
}

} // namespace

level_screen* level_screen::create() {
    return create_screen<level_screen>();
}

engine::Scene* level_screen::createScene() {
    return scene_with_layer(create());
}

level_screen::~level_screen() = default;

void level_screen::update(float) {}

bool level_screen::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    Page_No = 0;
    Previous_Locked = false;
    Next_Locked = false;
    const Scale_Ratios r = current_scale_ratios();
    SCALE_RATIO_X = r.SCALE_RATIO_X;
    SCALE_RATIO_Y = r.SCALE_RATIO_Y;

    engine::ads().showFullScreenAd();

    // Not the frame's centre: the picture is drawn slightly left of and above it.
    Level_Screen_Bg = make_scaled_sprite("levelscreenbg.png", 497, 385, r);
    addChild(Level_Screen_Bg, Background_Z);

    Level_Screen_Particle = engine::ParticleSystem::create("levelscreen2.plist");
    Level_Screen_Particle->setPosition(design_point(512, 384, r));
    addChild(Level_Screen_Particle, Front_Z);

    Mascot = make_mascot(*this, r, Level_Screen_Mascot_Delay);

    Previous_Button = make_scaled_sprite("levelscreenprevious.png", 857, 135, r);
    addChild(Previous_Button, Front_Z);

    Next_Button = make_scaled_sprite("levelscreennext.png", 178, 135, r);
    Next_Button->setOpacity(Dimmed_Next_Opacity);
    addChild(Next_Button, Front_Z);

    for (int i = 0; i < Level_Count; ++i) {
        Level_Button[i] = make_scaled_sprite(level_button_image(i + 1), Parked_Right_X, Page_Y, r);
        addChild(Level_Button[i], Level_Button_Z);
    }

    Level_Button[0]->runAction(engine::EaseBackOut::create(
        engine::MoveTo::create(Build_Slide_Time, design_point(Built_First_X, Page_Y, r))));
    Level_Button[1]->runAction(engine::EaseBackOut::create(
        engine::MoveTo::create(Build_Slide_Time, design_point(Page_Second_X, Page_Y, r))));

    for (int i = First_Lockable_Button; i < Level_Count; ++i) {
        Level_Button[i]->setOpacity(Locked_Level_Opacity);
    }

    // Added last at the background's z-order, so it covers the background and nothing else.
    Level_Screen_Overlay = make_scaled_sprite("levelscreenbg_1.png", 512, 384, r);
    addChild(Level_Screen_Overlay, Background_Z);

    register_touch_listener(*this);

    if (Level == 1) {
        engine::log("1");
    }
    if (Level == 2) {
        engine::log("3");
    }
    if (Level >= First_Unlock_State && Level <= Last_Unlock_State) {
        for (int i = First_Lockable_Button; i <= Level; ++i) {
            Level_Button[i]->setOpacity(Open_Level_Opacity);
        }
    }

    prefetch_page();
    scheduleUpdate();
    return true;
}

void level_screen::prefetch_page() {
    const int first = 2 * Page_No;
    const bool first_open = Level_Button[first]->opacity() == Open_Level_Opacity;
    const bool second_open = Level_Button[first + 1]->opacity() == Open_Level_Opacity;
    if (first_open && second_open) {
        prefetch_level_pictures({first + 1, first + 2});
    } else if (first_open || second_open) {
        prefetch_level_pictures({first_open ? first + 1 : first + 2});
    } else {
        prefetch_level_pictures({});
    }
}

bool level_screen::onTouchBegan(const engine::Touch& touch) {
    const engine::Vec2 p = touch.location;
    open_level_at(p);
    // The page buttons are tested whatever the level buttons did.
    if (Previous_Button->boundingBox().containsPoint(p) && !Previous_Locked) {
        page_forward();
    }
    if (Next_Button->boundingBox().containsPoint(p) && !Next_Locked) {
        page_backward();
    }
    return true;
}

bool level_screen::open_level_at(engine::Vec2 p) {
    for (int i = 0; i < Level_Count; ++i) {
        const Level_Door& door = Level_Doors[i];
        engine::Sprite* button = Level_Button[i];
        if (!button->boundingBox().containsPoint(p)) {
            continue;
        }
        if (door.transition == engine::TransitionKind::None) {
            // Only an exactly opaque button is open; a dimmed one lets the search go on.
            if (button->opacity() != Open_Level_Opacity) {
                continue;
            }
            TapSound();
            engine::director().replaceScene(door.createScene());
            return true;
        }
        TapSound();
        button->runAction(Tap_Action({SCALE_RATIO_X, SCALE_RATIO_Y}));
        if (door.sets_Get_Level_No) {
            Get_Level_No = 1;
        }
        engine::director().replaceScene(door.createScene(),
                                        engine::Transition{door.transition, Level_Transition_Time});
        return true;
    }
    return false;
}

void level_screen::lock_pages() {
    Next_Locked = true;
    Previous_Locked = true;
    scheduleOnce(
        Page_Unlock_Timer, [this](float dt) { nextEnabled(dt); }, Page_Lock_Time);
}

void level_screen::page_forward() {
    lock_pages();
    Page_No = Page_No + 1;
    const int q = Page_No;
    if (q > Last_Page) {
        // Already on the last page: the tap only locks the page buttons.
        Page_No = Last_Page;
        return;
    }
    const Scale_Ratios r{SCALE_RATIO_X, SCALE_RATIO_Y};
    Play_Sound(Page_Sound);
    Previous_Button->runAction(Press_Action(r));
    if (q == 1) {
        Next_Button->setOpacity(Full_Opacity);
    }
    slide(Level_Button[2 * q - 2], lead_slide(design_point(Parked_Left_X, Page_Y, r)));
    slide(Level_Button[2 * q - 1], follow_slide(design_point(Parked_Left_X, Page_Y, r)));
    slide(Level_Button[2 * q], lead_slide(design_point(Page_First_X, Page_Y, r)));
    slide(Level_Button[2 * q + 1], follow_slide(design_point(Page_Second_X, Page_Y, r)));
    prefetch_page();
}

void level_screen::page_backward() {
    Page_No = Page_No - 1;
    const int q = Page_No;
    lock_pages();
    if (q < 0) {
        // Already on the first page: the tap only locks the page buttons.
        Page_No = 0;
        return;
    }
    const Scale_Ratios r{SCALE_RATIO_X, SCALE_RATIO_Y};
    Play_Sound(Page_Sound);
    Next_Button->runAction(Press_Action(r));
    if (q == 0) {
        Next_Button->setOpacity(Dimmed_Next_Opacity);
        Previous_Button->setOpacity(Full_Opacity);
    }
    slide(Level_Button[2 * q], lead_slide(design_point(Page_First_X, Page_Y, r)));
    slide(Level_Button[2 * q + 1], follow_slide(design_point(Page_Second_X, Page_Y, r)));
    slide(Level_Button[2 * q + 2], lead_slide(design_point(Parked_Right_X, Page_Y, r)));
    slide(Level_Button[2 * q + 3], follow_slide(design_point(Parked_Right_X, Page_Y, r)));
    prefetch_page();
}

void level_screen::nextEnabled(float) {
    Previous_Locked = false;
    Next_Locked = false;
}

void level_screen::TapSound() {
    Play_Sound(Button_Sound);
}

void level_screen::onTouchMoved(const engine::Touch& touch) {
    engine::log("Point(SCALE_RATIO_X*%3.0f,SCALE_RATIO_Y*%3.0f)", static_cast<double>(touch.location.x),
                static_cast<double>(touch.location.y));
}

void level_screen::onTouchEnded(const engine::Touch&) {}
