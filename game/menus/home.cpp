#include "game/menus/home.hpp"

#include "engine/core/CompositeActions.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/IntervalActions.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Sprite.hpp"
#include "engine/core/Touch.hpp"
#include "engine/services/AdService.hpp"
#include "engine/services/AudioEngine.hpp"
#include "game/menus/level_screen.hpp"
#include "game/menus/scene_frame.hpp"
#include "game/state/game_state.hpp"

namespace {

constexpr int Banner_Position = 1;
constexpr const char* Sound_On_Image = "homesound.png";
constexpr const char* Sound_Off_Image = "homemute.png";

constexpr double Button_Spin_Time = 1.0;
constexpr float Button_Spin_Degrees = 360.0f;
constexpr double Title_Word_Move_Time = 0.1;
constexpr double Wobble_Half_Time = 0.5;
constexpr float Wobble_Degrees = 2.0f;

constexpr int Background_Z = 0;
constexpr int Button_Z = 0;
constexpr int Sound_Button_Z = 1;

// The drop or slide of a title word: wait, then a quick move into place.
std::unique_ptr<engine::Action> title_word_entry(double delay, float x, float y, Scale_Ratios r) {
    return engine::Sequence::create(engine::DelayTime::create(delay),
                                    engine::MoveTo::create(Title_Word_Move_Time, design_point(x, y, r)));
}

std::unique_ptr<engine::Action> wobble() {
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateBy::create(Wobble_Half_Time, -Wobble_Degrees),
                                 engine::RotateBy::create(Wobble_Half_Time, Wobble_Degrees)));
}

// A tint to a colour, then a tint-by whose deltas run the channels past 255 so that they wrap.
std::unique_ptr<engine::Action> tint_cycle(double tint_to_time, engine::Color3B colour, int delta_r,
                                           int delta_g, int delta_b) {
    constexpr double Tint_By_Time = 1.0;
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::TintTo::create(tint_to_time, colour),
                                 engine::TintBy::create(Tint_By_Time, delta_r, delta_g, delta_b)));
}

} // namespace

home* home::create() {
    return create_screen<home>();
}

engine::Scene* home::createScene() {
    return scene_with_layer(create());
}

home::~home() = default;

bool home::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const Scale_Ratios r = current_scale_ratios();
    SCALE_RATIO_X = r.SCALE_RATIO_X;
    SCALE_RATIO_Y = r.SCALE_RATIO_Y;

    engine::ads().showBanner(Banner_Position);

    Home_Bg = make_scaled_sprite("homebg.png", 512, 384, r);
    addChild(Home_Bg, Background_Z);

    Play_Button = make_scaled_sprite("play.png", 518, 224, r);
    addChild(Play_Button, Button_Z);

    More_Button = make_scaled_sprite("more.png", 198, 68, r);
    More_Button->runAction(tint_cycle(0.4, {200, 90, 150}, 250, 210, 110));
    addChild(More_Button, Button_Z);

    Title_Word_1 = make_scaled_sprite("Pelk.png", 306, 800, r);
    Title_Word_1->runAction(title_word_entry(0.6, 306, 605, r));
    addChild(Title_Word_1, Button_Z);

    Title_Word_2 = make_scaled_sprite("Tovin.png", 688, 900, r);
    Title_Word_2->runAction(title_word_entry(1.2, 688, 594, r));
    addChild(Title_Word_2, Button_Z);

    Title_Word_3 = make_scaled_sprite("wemba.png", -200, 472, r);
    Title_Word_3->runAction(wobble());
    Title_Word_3->runAction(title_word_entry(2.0, 306, 472, r));
    addChild(Title_Word_3, Button_Z);

    Title_Word_4 = make_scaled_sprite("Dulo.png", 1200, 469, r);
    Title_Word_4->runAction(wobble());
    Title_Word_4->runAction(title_word_entry(2.7, 675, 469, r));
    addChild(Title_Word_4, Button_Z);

    Magnify_Icon = make_scaled_sprite("Magnify.png", 881, 132, r);
    Magnify_Icon->runAction(wobble());
    addChild(Magnify_Icon, Button_Z);

    Mascot = make_mascot(*this, r, Home_Mascot_Delay);

    Sound_Button = make_scaled_sprite(MUSIC == 1 ? Sound_On_Image : Sound_Off_Image, 79, 67, r);
    Sound_Button->runAction(tint_cycle(0.5, {250, 90, 150}, 250, 210, 150));
    addChild(Sound_Button, Sound_Button_Z);

    register_touch_listener(*this);
    return true;
}

bool home::onTouchBegan(const engine::Touch& touch) {
    const engine::Vec2 p = touch.location;
    if (Play_Button->boundingBox().containsPoint(p)) {
        Play_Button->runAction(engine::RotateBy::create(Button_Spin_Time, Button_Spin_Degrees));
        Play_Button->runAction(Press_Action({SCALE_RATIO_X, SCALE_RATIO_Y}));
        Play_Sound(Button_Sound);
        engine::director().replaceScene(level_screen::createScene());
    } else if (More_Button->boundingBox().containsPoint(p)) {
        More_Button->runAction(engine::RotateBy::create(Button_Spin_Time, Button_Spin_Degrees));
        Play_Sound(Button_Sound);
        engine::ads().hideBanner();
    } else if (Sound_Button->boundingBox().containsPoint(p)) {
        // The volume calls are kept although no music ever plays: MUSIC alone silences the effects.
        if (MUSIC == 1) {
            engine::audio().setBackgroundMusicVolume(0.0f);
            Sound_Button->setTexture(Sound_Off_Image);
            MUSIC = 0;
        } else {
            engine::audio().setBackgroundMusicVolume(1.0f);
            Sound_Button->setTexture(Sound_On_Image);
            MUSIC = 1;
        }
    }
    // Every touch is claimed, button or not, so nothing behind the title screen sees it.
    return true;
}

void home::onTouchMoved(const engine::Touch& touch) {
    engine::log("Toched Ended...:Point(SCALE_RATIO_X*%3.0f,SCALE_RATIO_Y*%3.0f)",
                static_cast<double>(touch.location.x), static_cast<double>(touch.location.y));
}

void home::onTouchEnded(const engine::Touch&) {}
