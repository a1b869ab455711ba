/*
 * Builds the animated title screen and answers its three buttons. init creates the nodes, starts
 * their endless and one-time actions and registers for touches last; onTouchBegan then tests play,
 * second and sound button in that order and runs at most one of them. The sound setting lives in
 * the global MUSIC, shared with the levels, so it outlasts this layer.
 */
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
#include "game/kit/scene_frame.hpp"
#include "game/kit/screen_moves.hpp"
#include "game/menus/level_screen.hpp"
#include "game/state/game_state.hpp"

using namespace game;

namespace {

constexpr const char* kSoundOnImage = "homesound.png";
constexpr const char* kSoundOffImage = "homemute.png";

// A full turn brings the button back to the angle it started from.
constexpr double kButtonSpinTime = 1.0;
constexpr float kButtonSpinDegrees = 360.0f;
constexpr double kTitleWordMoveTime = 0.1;
constexpr double kWobbleHalfTime = 0.5;
constexpr float kWobbleDegrees = 2.0f;

constexpr int kBackgroundZ = 0;
constexpr int kButtonZ = 0;
constexpr int kSoundButtonZ = 1;

// The drop or slide of a title word: wait, then a quick move into place.
std::unique_ptr<engine::Action> titleWordEntry(double delay, float x, float y, ScaleRatios r) {
    // The first title word, for example, waits 0.6 s at (306, 800) and then drops to (306, 605),
    // arriving 0.7 s after the action starts.
    return engine::Sequence::create(engine::DelayTime::create(delay),
                                    engine::MoveTo::create(kTitleWordMoveTime, designPoint(x, y, r)));
}

// The two relative turns of -2 and +2 degrees cancel out, so the node does not drift however long
// the one-second cycle repeats.
std::unique_ptr<engine::Action> wobble() {
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateBy::create(kWobbleHalfTime, -kWobbleDegrees),
                                 engine::RotateBy::create(kWobbleHalfTime, kWobbleDegrees)));
}

// A tint to a colour, then a tint-by whose deltas run the channels past 255 so that they wrap.
std::unique_ptr<engine::Action> tintCycle(double tintToTime, engine::Color3B colour, int deltaR, int deltaG,
                                          int deltaB) {
    // For the second button red heads for 200 + 250 = 450, which wraps at 256 to 194. The tint-to
    // that opens the next cycle aims at a fixed colour, so the deltas do not pile up from cycle to
    // cycle.
    constexpr double kTintByTime = 1.0;
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::TintTo::create(tintToTime, colour),
                                 engine::TintBy::create(kTintByTime, deltaR, deltaG, deltaB)));
}

} // namespace

home* home::create() {
    return createScreen<home>();
}

engine::Scene* home::createScene() {
    return sceneWithLayer(create());
}

engine::Scene* game::createHomeScene() {
    return home::createScene();
}

home::~home() = default;

// Fails only when the base layer fails, before the banner is shown or a field is set.
bool home::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const ScaleRatios r = currentScaleRatios();
    // Kept in the object because the press animation of the play button needs the ratios long
    // after the local copy is gone.
    SCALE_RATIO_X = r.SCALE_RATIO_X;
    SCALE_RATIO_Y = r.SCALE_RATIO_Y;

    engine::ads().showBanner(kBannerPosition);

    Home_Bg = makeScaledSprite("homebg.png", 512, 384, r);
    // Has to be added before the other z 0 nodes: among equal z-orders the later child is drawn on
    // top, so a background added last would cover the title.
    addChild(Home_Bg, kBackgroundZ);

    Play_Button = makeScaledSprite("play.png", 518, 224, r);
    addChild(Play_Button, kButtonZ);

    More_Button = makeScaledSprite("more.png", 198, 68, r);
    More_Button->runAction(tintCycle(0.4, {200, 90, 150}, 250, 210, 110));
    addChild(More_Button, kButtonZ);

    // The words enter one after another, with waits of 0.6, 1.2, 2.0 and 2.7 s. Each is created at
    // its starting point and reaches its place only through its action.
    Title_Word_1 = makeScaledSprite("Pelk.png", 306, 800, r);
    Title_Word_1->runAction(titleWordEntry(0.6, 306, 605, r));
    addChild(Title_Word_1, kButtonZ);

    Title_Word_2 = makeScaledSprite("Tovin.png", 688, 900, r);
    Title_Word_2->runAction(titleWordEntry(1.2, 688, 594, r));
    addChild(Title_Word_2, kButtonZ);

    Title_Word_3 = makeScaledSprite("wemba.png", -200, 472, r);
    // Wobble and entry run side by side, one changing rotation and the other position. Put in one
    // sequence, the endless wobble would keep the move from ever starting.
    Title_Word_3->runAction(wobble());
    Title_Word_3->runAction(titleWordEntry(2.0, 306, 472, r));
    addChild(Title_Word_3, kButtonZ);

    Title_Word_4 = makeScaledSprite("Dulo.png", 1200, 469, r);
    Title_Word_4->runAction(wobble());
    Title_Word_4->runAction(titleWordEntry(2.7, 675, 469, r));
    addChild(Title_Word_4, kButtonZ);

    Magnify_Icon = makeScaledSprite("Magnify.png", 881, 132, r);
    Magnify_Icon->runAction(wobble());
    addChild(Magnify_Icon, kButtonZ);

    Mascot = makeMascot(*this, r, kHomeMascotDelay);

    // The picture follows MUSIC at build time, so a change made inside a level shows here when the
    // title screen is next built.
    Sound_Button = makeScaledSprite(MUSIC == 1 ? kSoundOnImage : kSoundOffImage, 79, 67, r);
    Sound_Button->runAction(tintCycle(0.5, {250, 90, 150}, 250, 210, 150));
    addChild(Sound_Button, kSoundButtonZ);

    // Comes after the buttons are set, as onTouchBegan uses their pointers without a null check.
    registerTouchListener(*this);
    return true;
}

bool home::onTouchBegan(const engine::Touch& touch) {
    const engine::Vec2 p = touch.location;
    if (Play_Button->boundingBox().containsPoint(p)) {
        Play_Button->runAction(engine::RotateBy::create(kButtonSpinTime, kButtonSpinDegrees));
        Play_Button->runAction(Press_Action({SCALE_RATIO_X, SCALE_RATIO_Y}));
        Play_Sound(kButtonSound);
        // The argument is evaluated first: level select is fully built, its full-screen ad call
        // included, before the director is asked to replace this scene.
        engine::director().replaceScene(level_screen::createScene());
    } else if (More_Button->boundingBox().containsPoint(p)) {
        More_Button->runAction(engine::RotateBy::create(kButtonSpinTime, kButtonSpinDegrees));
        Play_Sound(kButtonSound);
        // Within this class only init shows the banner, so it stays hidden until a title screen is
        // built again.
        engine::ads().hideBanner();
    } else if (Sound_Button->boundingBox().containsPoint(p)) {
        // The volume calls are kept although no music ever plays: MUSIC alone silences the effects.
        if (MUSIC == 1) {
            engine::audio().setBackgroundMusicVolume(0.0f);
            // Only the texture is swapped; the sprite stays the same node, so its running tint
            // cycle goes on.
            Sound_Button->setTexture(kSoundOffImage);
            MUSIC = 0;
        } else {
            // Any value other than 1 counts as off, here and in init, so this branch sets exactly
            // 1.
            engine::audio().setBackgroundMusicVolume(1.0f);
            Sound_Button->setTexture(kSoundOnImage);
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

// Nothing is left to do on release, since the buttons act as soon as the touch begins.
void home::onTouchEnded(const engine::Touch&) {}
