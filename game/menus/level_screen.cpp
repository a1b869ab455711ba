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
#include "game/kit/scene_frame.hpp"
#include "game/kit/screen_moves.hpp"
#include "game/state/game_state.hpp"

#include <cstdio>

using namespace game;

namespace {

constexpr const char* kPageSound = "NextPrevToch.mp3";
constexpr const char* kPageUnlockTimer = "nextEnabled";

// Where the pair of a page stands, and where the buttons of other pages wait.
constexpr float kPageFirstX = 303.0f;
constexpr float kPageSecondX = 707.0f;
// Right after the build step the first button of page 0 stands four units right of kPageFirstX.
constexpr float kBuiltFirstX = 307.0f;
constexpr float kParkedRightX = 1500.0f;
constexpr float kParkedLeftX = -1500.0f;
constexpr float kPageY = 350.0f;

constexpr double kBuildSlideTime = 1.0;
constexpr double kPageLeadTime = 0.5;
constexpr double kPageFollowDelay = 0.5;
constexpr double kPageFollowTime = 1.0;

constexpr std::uint8_t kDimmedNextOpacity = 150;
constexpr std::uint8_t kFullOpacity = 255;

constexpr int kBackgroundZ = 0;
constexpr int kFrontZ = 1;
constexpr int kLevelButtonZ = 2;

// The lowest and highest unlock states that open levels beyond the first three.
constexpr int kFirstUnlockState = 3;
constexpr int kLastUnlockState = 9;
// The first level whose button may be locked, as an index into Level_Button.
constexpr int kFirstLockableButton = 3;

constexpr double kLevelTransitionTime = 0.8;

// How each level's button opens its level. A level with a transition is always open and its button
// plays the tap animation; the others open at once and only while their button is unlocked.
struct LevelDoor {
    engine::Scene* (*createScene)();
    engine::TransitionKind transition;
    bool setsGetLevelNo;
};

constexpr LevelDoor kLevelDoors[kLevelCount] = {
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
std::unique_ptr<engine::Action> leadSlide(engine::Vec2 to) {
    return engine::EaseBackIn::create(engine::MoveTo::create(kPageLeadTime, to));
}

std::unique_ptr<engine::Action> followSlide(engine::Vec2 to) {
    return engine::Sequence::create(engine::DelayTime::create(kPageFollowDelay),
                                    engine::EaseBackOut::create(engine::MoveTo::create(kPageFollowTime, to)));
}

// Starts a page slide. The build step's slide-in of the first pair may still run when the first page tap
// comes; left running, it would end after this slide and leave its button standing on every later page,
// where it takes the taps meant for the buttons shown there.
void slide(engine::Sprite* button, std::unique_ptr<engine::Action> action) {
    button->stopAllActions();
    button->runAction(std::move(action));
}

std::string levelButtonImage(int levelNumber) {
    char name[32];
    std::snprintf(name, sizeof name, "levelscreen%d.png", levelNumber);
    return name;
}

} // namespace

level_screen* level_screen::create() {
    return createScreen<level_screen>();
}

engine::Scene* level_screen::createScene() {
    return sceneWithLayer(create());
}

engine::Scene* game::createLevelSelectScene() {
    return level_screen::createScene();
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
    const ScaleRatios r = currentScaleRatios();
    SCALE_RATIO_X = r.SCALE_RATIO_X;
    SCALE_RATIO_Y = r.SCALE_RATIO_Y;

    engine::ads().showFullScreenAd();

    // Not the frame's centre: the picture is drawn slightly left of and above it.
    Level_Screen_Bg = makeScaledSprite("levelscreenbg.png", 497, 385, r);
    addChild(Level_Screen_Bg, kBackgroundZ);

    Level_Screen_Particle = engine::ParticleSystem::create("levelscreen2.plist");
    Level_Screen_Particle->setPosition(designPoint(512, 384, r));
    addChild(Level_Screen_Particle, kFrontZ);

    Mascot = makeMascot(*this, r, kLevelScreenMascotDelay);

    Previous_Button = makeScaledSprite("levelscreenprevious.png", 857, 135, r);
    addChild(Previous_Button, kFrontZ);

    Next_Button = makeScaledSprite("levelscreennext.png", 178, 135, r);
    Next_Button->setOpacity(kDimmedNextOpacity);
    addChild(Next_Button, kFrontZ);

    for (int i = 0; i < kLevelCount; ++i) {
        Level_Button[i] = makeScaledSprite(levelButtonImage(i + 1), kParkedRightX, kPageY, r);
        addChild(Level_Button[i], kLevelButtonZ);
    }

    Level_Button[0]->runAction(engine::EaseBackOut::create(
        engine::MoveTo::create(kBuildSlideTime, designPoint(kBuiltFirstX, kPageY, r))));
    Level_Button[1]->runAction(engine::EaseBackOut::create(
        engine::MoveTo::create(kBuildSlideTime, designPoint(kPageSecondX, kPageY, r))));

    for (int i = kFirstLockableButton; i < kLevelCount; ++i) {
        Level_Button[i]->setOpacity(kLockedLevelOpacity);
    }

    // Added last at the background's z-order, so it covers the background and nothing else.
    Level_Screen_Overlay = makeScaledSprite("levelscreenbg_1.png", 512, 384, r);
    addChild(Level_Screen_Overlay, kBackgroundZ);

    registerTouchListener(*this);

    if (Level == 1) {
        engine::log("1");
    }
    if (Level == 2) {
        engine::log("3");
    }
    if (Level >= kFirstUnlockState && Level <= kLastUnlockState) {
        for (int i = kFirstLockableButton; i <= Level; ++i) {
            Level_Button[i]->setOpacity(kOpenLevelOpacity);
        }
    }

    prefetch_page();
    scheduleUpdate();
    return true;
}

void level_screen::prefetch_page() {
    const int first = 2 * Page_No;
    const bool first_open = Level_Button[first]->opacity() == kOpenLevelOpacity;
    const bool second_open = Level_Button[first + 1]->opacity() == kOpenLevelOpacity;
    if (first_open && second_open) {
        prefetchLevelPictures({first + 1, first + 2});
    } else if (first_open || second_open) {
        prefetchLevelPictures({first_open ? first + 1 : first + 2});
    } else {
        prefetchLevelPictures({});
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
    for (int i = 0; i < kLevelCount; ++i) {
        const LevelDoor& door = kLevelDoors[i];
        engine::Sprite* button = Level_Button[i];
        if (!button->boundingBox().containsPoint(p)) {
            continue;
        }
        if (door.transition == engine::TransitionKind::None) {
            // Only an exactly opaque button is open; a dimmed one lets the search go on.
            if (button->opacity() != kOpenLevelOpacity) {
                continue;
            }
            TapSound();
            engine::director().replaceScene(door.createScene());
            return true;
        }
        TapSound();
        button->runAction(Tap_Action({SCALE_RATIO_X, SCALE_RATIO_Y}));
        if (door.setsGetLevelNo) {
            Get_Level_No = 1;
        }
        engine::director().replaceScene(door.createScene(),
                                        engine::Transition{door.transition, kLevelTransitionTime});
        return true;
    }
    return false;
}

void level_screen::lock_pages() {
    Next_Locked = true;
    Previous_Locked = true;
    scheduleOnce(
        kPageUnlockTimer, [this](float dt) { nextEnabled(dt); }, kPageLockTime);
}

void level_screen::page_forward() {
    lock_pages();
    Page_No = Page_No + 1;
    const int q = Page_No;
    if (q > kLastPage) {
        // Already on the last page: the tap only locks the page buttons.
        Page_No = kLastPage;
        return;
    }
    const ScaleRatios r{SCALE_RATIO_X, SCALE_RATIO_Y};
    Play_Sound(kPageSound);
    Previous_Button->runAction(Press_Action(r));
    if (q == 1) {
        Next_Button->setOpacity(kFullOpacity);
    }
    slide(Level_Button[2 * q - 2], leadSlide(designPoint(kParkedLeftX, kPageY, r)));
    slide(Level_Button[2 * q - 1], followSlide(designPoint(kParkedLeftX, kPageY, r)));
    slide(Level_Button[2 * q], leadSlide(designPoint(kPageFirstX, kPageY, r)));
    slide(Level_Button[2 * q + 1], followSlide(designPoint(kPageSecondX, kPageY, r)));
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
    const ScaleRatios r{SCALE_RATIO_X, SCALE_RATIO_Y};
    Play_Sound(kPageSound);
    Next_Button->runAction(Press_Action(r));
    if (q == 0) {
        Next_Button->setOpacity(kDimmedNextOpacity);
        Previous_Button->setOpacity(kFullOpacity);
    }
    slide(Level_Button[2 * q], leadSlide(designPoint(kPageFirstX, kPageY, r)));
    slide(Level_Button[2 * q + 1], followSlide(designPoint(kPageSecondX, kPageY, r)));
    slide(Level_Button[2 * q + 2], leadSlide(designPoint(kParkedRightX, kPageY, r)));
    slide(Level_Button[2 * q + 3], followSlide(designPoint(kParkedRightX, kPageY, r)));
    prefetch_page();
}

void level_screen::nextEnabled(float) {
    Previous_Locked = false;
    Next_Locked = false;
}

void level_screen::TapSound() {
    Play_Sound(kButtonSound);
}

void level_screen::onTouchMoved(const engine::Touch& touch) {
    engine::log("Point(SCALE_RATIO_X*%3.0f,SCALE_RATIO_Y*%3.0f)", static_cast<double>(touch.location.x),
                static_cast<double>(touch.location.y));
}

void level_screen::onTouchEnded(const engine::Touch&) {}
