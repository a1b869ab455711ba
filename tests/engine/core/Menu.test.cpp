/*
 * Drives a two-item menu with simulated touches and checks which item callbacks run and whether
 * the screen behind sees the touch. SetUp puts the menu inside a ClaimingLayer that accepts
 * whatever reaches it, so its counters show what the menu let through, while calls collects the
 * names of the items that ran. The two parameterised suites cover whole taps after a change to the
 * scene, and presses that move or lose their item before release. The last tests build their own
 * driver and check alignment and activation without any touch.
 */
#include "engine/core/Menu.hpp"

#include "engine/backends/memory/MemoryDriver.hpp"
#include "engine/core/Layer.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Sprite.hpp"
#include "engine/core/TouchListener.hpp"
#include "tests/support/CaseName.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Menu;
using engine::MenuItemImage;
using engine::Vec2;
using engine::memory::MemoryDriver;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A screen that claims every touch, as the game's screens do, behind its menus.
class ClaimingLayer : public engine::Layer {
public:
    // Plain new does not run this: SetUp calls it by hand, and without that call the layer would
    // have no listener and its counters would stay at 0.
    bool init() override {
        Layer::init();
        auto listener = engine::TouchListener::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](const engine::Touch& t) { return onTouchBegan(t); };
        listener->onTouchEnded = [this](const engine::Touch& t) { onTouchEnded(t); };
        engine::director().eventDispatcher().addListenerWithSceneGraphPriority(std::move(listener), this);
        return true;
    }
    bool onTouchBegan(const engine::Touch&) override {
        ++began;
        return true;
    }
    void onTouchEnded(const engine::Touch&) override { ++ended; }

    int began = 0;
    int ended = 0;
};

constexpr Vec2 kMenuPosition{500, 400};
constexpr float kPadding = 10;
// Two 100 x 100 items 10 points apart, centred on the menu: the first spans y 405..505, the second 295..395.
constexpr Vec2 kOnFirst{500, 455};
// The column is 100 + 10 + 100 = 210 high, so the item centres lie 55 above and below the menu's y
// of 400, at 455 and 345.
constexpr Vec2 kOnSecond{500, 345};
// Outside both items, whose x range is 450..550.
constexpr Vec2 kBeside{700, 700};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        layer = new ClaimingLayer();
        layer->init();
        scene->addChild(layer);
        first = MenuItemImage::create("first.png", "first_down.png", record("first"));
        second = MenuItemImage::create("second.png", "second_down.png", record("second"));
        menu = Menu::create({first, second});
        menu->alignItemsVerticallyWithPadding(kPadding);
        menu->setPosition(kMenuPosition);
        // The menu is a child of the layer, so hiding or moving the layer carries the items along;
        // the cases below rely on this.
        layer->addChild(menu, 20);
        driver.engine().director().runWithScene(scene);
        driver.step();
    }

    // Makes a callback that appends name to calls, which therefore shows the order as well as the
    // items. The lambda keeps this, so it must not run after the fixture is gone.
    MenuItemImage::Callback record(std::string name) {
        return [this, name](engine::Node*) { calls.push_back(name); };
    }

    MemoryDriver driver;
    engine::Scene* scene = nullptr;
    ClaimingLayer* layer = nullptr;
    Menu* menu = nullptr;
    MenuItemImage* first = nullptr;
    MenuItemImage* second = nullptr;
    std::vector<std::string> calls;
};

// What a tap case alters between SetUp and the tap.
enum class Change { None, DisableFirst, HideFirst, HideMenu, HideLayer, ScaleFirst, MoveLayer };

// One tap at point: calls lists the callbacks it must run, and layerGetsIt tells whether the layer
// behind must receive the touch.
struct TapCase {
    const char* name;
    Change change;
    Vec2 point;
    std::vector<std::string> calls;
    bool layerGetsIt;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const TapCase& c, std::ostream* out) {
    *out << c.name;
}

class MenuTaps : public MenuTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(MenuTaps, MenuTakesOnlyATapThatBeginsOnAVisibleEnabledItem) {
    const TapCase& c = GetParam();
    switch (c.change) {
    case Change::None:
        break;
    case Change::DisableFirst:
        first->setEnabled(false);
        break;
    case Change::HideFirst:
        first->setVisible(false);
        break;
    case Change::HideMenu:
        menu->setVisible(false);
        break;
    case Change::HideLayer:
        // Hides the menu with it, yet the layer's own listener is still expected to get the touch.
        layer->setVisible(false);
        break;
    case Change::ScaleFirst:
        // The box grows from 100 to 150 wide around x 500, to 425..575, so a tap at x 574 now
        // hits.
        first->setScale(1.5f);
        break;
    case Change::MoveLayer:
        // Moves the first item's x range to 550..650: x 600 now hits it and x 500 misses.
        layer->setPosition(100, 0);
        break;
    }

    driver.tap(c.point);

    EXPECT_THAT(calls, ElementsAreArray(c.calls));
    // Began and ended must agree: a touch goes to the menu or to the layer from start to finish,
    // never split between them.
    EXPECT_EQ(layer->began, c.layerGetsIt ? 1 : 0);
    EXPECT_EQ(layer->ended, c.layerGetsIt ? 1 : 0);
}

// The points probe the borders: (550, 505) is the first item's corner and counts as inside, (551,
// 455) is one point too far right, and (500, 400) lies in the gap between y 395 and 405.
INSTANTIATE_TEST_SUITE_P(
    Menu, MenuTaps,
    ::testing::Values(TapCase{"OnTheFirstItem", Change::None, kOnFirst, {"first"}, false},
                      TapCase{"OnTheSecondItem", Change::None, kOnSecond, {"second"}, false},
                      TapCase{"OnTheFirstItemsCorner", Change::None, {550, 505}, {"first"}, false},
                      TapCase{"InTheGapBetweenItems", Change::None, {500, 400}, {}, true},
                      TapCase{"BesideTheItems", Change::None, {551, 455}, {}, true},
                      TapCase{"OnADisabledItem", Change::DisableFirst, kOnFirst, {}, true},
                      TapCase{"OnAHiddenItem", Change::HideFirst, kOnFirst, {}, true},
                      TapCase{"OnAHiddenMenu", Change::HideMenu, kOnFirst, {}, true},
                      TapCase{"UnderAHiddenParent", Change::HideLayer, kOnFirst, {}, true},
                      TapCase{"OnAScaledItemsWiderBox", Change::ScaleFirst, {574, 455}, {"first"}, false},
                      TapCase{
                          "WhereAMovedParentTookTheItem", Change::MoveLayer, {600, 455}, {"first"}, false},
                      TapCase{"WhereAMovedParentTookTheItemAway", Change::MoveLayer, kOnFirst, {}, true}),
    test_support::CaseName{});

TEST_F(MenuTest, ItemShowsItsSelectedImageOnlyWhilePressed) {
    EXPECT_TRUE(first->normalImage()->isVisible());
    EXPECT_FALSE(first->selectedImage()->isVisible());

    driver.touchDown(kOnFirst);
    EXPECT_TRUE(first->isSelected());
    EXPECT_FALSE(first->normalImage()->isVisible());
    EXPECT_TRUE(first->selectedImage()->isVisible());
    // Pressing alone runs nothing; the callback waits for the release.
    EXPECT_THAT(calls, IsEmpty());

    driver.touchUp(kOnFirst);
    EXPECT_FALSE(first->isSelected());
    EXPECT_TRUE(first->normalImage()->isVisible());
    EXPECT_FALSE(first->selectedImage()->isVisible());
    EXPECT_THAT(calls, ElementsAreArray({"first"}));
}

// One press that starts on the first item. An empty moveTo means the finger does not move before
// it is released at releaseAt.
struct PressCase {
    const char* name;
    std::optional<Vec2> moveTo;
    bool disableWhileHeld;
    Vec2 releaseAt;
    std::vector<std::string> calls;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const PressCase& c, std::ostream* out) {
    *out << c.name;
}

class MenuPresses : public MenuTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(MenuPresses, CallbackOfTheItemUnderTheFingerRunsWhenTheTapEnds) {
    const PressCase& c = GetParam();
    driver.touchDown(kOnFirst);
    if (c.moveTo) {
        driver.touchMove(*c.moveTo);
    }
    // Happens after the press has selected the item, so the release must check again whether it is
    // enabled.
    if (c.disableWhileHeld) {
        first->setEnabled(false);
    }
    driver.touchUp(c.releaseAt);

    EXPECT_THAT(calls, ElementsAreArray(c.calls));
    EXPECT_FALSE(first->isSelected());
    EXPECT_FALSE(second->isSelected());
    // The menu held the touch from its start: nothing of it reached the screen behind.
    EXPECT_EQ(layer->began, 0);
    EXPECT_EQ(layer->ended, 0);
}

// SlidAwayAndBack sends no move back to the item: the finger moves to kBeside and is released on
// the first item, so the release position itself has to pick the item.
INSTANTIATE_TEST_SUITE_P(
    Menu, MenuPresses,
    ::testing::Values(PressCase{"ReleasedOnTheItem", std::nullopt, false, kOnFirst, {"first"}},
                      PressCase{"ReleasedAfterLeavingTheItems", kBeside, false, kBeside, {}},
                      PressCase{"SlidOntoTheOtherItem", kOnSecond, false, kOnSecond, {"second"}},
                      PressCase{"SlidAwayAndBack", kBeside, false, kOnFirst, {"first"}},
                      PressCase{"DisabledWhileHeld", std::nullopt, true, kOnFirst, {}}),
    test_support::CaseName{});

TEST_F(MenuTest, SlidingOffAnItemShowsItsNormalImageAgain) {
    driver.touchDown(kOnFirst);
    driver.touchMove(kOnSecond);

    EXPECT_FALSE(first->isSelected());
    EXPECT_TRUE(first->normalImage()->isVisible());
    EXPECT_TRUE(second->isSelected());
}

TEST_F(MenuTest, NewNormalImageReplacesTheOldOneAndGivesTheItemItsSize) {
    driver.resources.setImageSize("panalmute.png", 200, 50);
    engine::Sprite* old = first->normalImage();

    first->setNormalImage(engine::Sprite::create("panalmute.png"));

    EXPECT_EQ(first->normalImage()->imageFile(), "panalmute.png");
    EXPECT_EQ(first->selectedImage()->imageFile(), "first_down.png");
    // The item's box is now 200 x 50 around (500, 455), that is x 400..600 and y 430..480.
    EXPECT_EQ(first->contentSize(), (engine::Size{200, 50}));
    EXPECT_EQ(first->children().size(), 2u);
    // Reads the replaced sprite, so this relies on setNormalImage detaching it without destroying
    // it at once.
    EXPECT_EQ(old->parent(), nullptr);
    // The wider picture is hit where the old one was not; the item stayed where it was aligned.
    driver.tap({595, 455});
    EXPECT_THAT(calls, ElementsAreArray({"first"}));
}

TEST(MenuAlignment, StacksItemsInAColumnCentredOnTheMenuAtTheirCurrentScale) {
    MemoryDriver driver;
    driver.resources.setImageSize("tall.png", 100, 40);
    driver.resources.setImageSize("short.png", 60, 20);
    MenuItemImage* top = MenuItemImage::create("tall.png", "tall.png", nullptr);
    MenuItemImage* bottom = MenuItemImage::create("short.png", "short.png", nullptr);
    // Set before the alignment, which counts the scaled height: 40 becomes 80.
    top->setScale(2.0f);
    Menu* menu = Menu::create({top, bottom});

    menu->alignItemsVerticallyWithPadding(5);

    // Column: 80 + 5 + 20 = 105 high, from +52.5 down to -52.5.
    EXPECT_EQ(top->position(), (Vec2{0, 12.5f}));
    // Each item is placed by its centre: the top one at 52.5 - 40 = 12.5, the bottom one at 12.5 -
    // 40 - 5 - 10 = -42.5.
    EXPECT_EQ(bottom->position(), (Vec2{0, -42.5f}));
    EXPECT_EQ(menu->contentSize(), (engine::Size{}));

    // Done once: a later scale change moves nothing.
    top->setScale(1.1f);
    EXPECT_EQ(top->position(), (Vec2{0, 12.5f}));
    EXPECT_EQ(bottom->position(), (Vec2{0, -42.5f}));
}

// Calls activate() directly, so the enabled check must sit in the item and not only in the menu's
// touch handling.
TEST(MenuItem, DisabledItemRunsNoCallback) {
    MemoryDriver driver;
    int runs = 0;
    MenuItemImage* item = MenuItemImage::create("hint.png", "hint.png", [&runs](engine::Node*) { ++runs; });

    item->setEnabled(false);
    item->activate();
    EXPECT_EQ(runs, 0);

    item->setEnabled(true);
    item->activate();
    EXPECT_EQ(runs, 1);
}

} // namespace
