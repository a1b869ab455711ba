#pragma once

// Plays level scenes on an in-memory engine the way a player does: the game is launched, a level opened,
// and every action is a real touch at a node's place, with the clock stepped at 1/60 s.

#include "engine/backends/memory/MemoryDriver.hpp"
#include "engine/core/FrameRate.hpp"
#include "engine/core/Layer.hpp"
#include "engine/core/Menu.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Sprite.hpp"
#include "game/app/game_application.hpp"
#include "game/kit/screen_moves.hpp"
#include "game/level/content/level_content.hpp"
#include "game/level/level_layer.hpp"
#include "game/state/game_state.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace play_test {

using engine::memory::MemoryDriver;

// The start of play comes one second after the level scene starts running.
inline constexpr double Start_Of_Play = 1.0;
inline constexpr double Completion_Delay = 2.5;
inline constexpr double One_Frame = engine::kFrameSeconds;

// The centre of a node's box on the screen.
inline engine::Vec2 centre_of(const engine::Node* node) {
    const engine::Size size = node->contentSize();
    return node->nodeToWorldTransform().apply({size.width / 2.0f, size.height / 2.0f});
}

inline engine::Rect screen_box(const engine::Node* node) {
    return node->nodeToWorldTransform().boundsOf(node->contentSize());
}

// A design point of a level scene, as construction and the layouts place nodes.
inline engine::Vec2 placed(const level_layer& l, float x, float y) {
    return {x * l.SCALE_RATIO_X, y * l.SCALE_RATIO_Y};
}

class LevelPlay : public ::testing::Test {
protected:
    LevelPlay() = default;
    // A visible frame of another size than the design frame's 1024 x 768.
    explicit LevelPlay(engine::Size visible)
        : driver(visible) {}

    // A first run of the game, on the title screen.
    void SetUp() override {
        // The HUD items at the sizes of the game's own pictures: at the fakes' 100 x 100 the open
        // drop-down's lowest item would lie under the settings item.
        driver.resources.setImageSize("setting.png", 56, 56);
        driver.resources.setImageSize("hint.png", 96, 76);
        for (const char* item : {"pause.png", "panalmenu.png", "panalsound.png", "panalmute.png"}) {
            driver.resources.setImageSize(item, 60, 60);
        }
        reset_game_state_for_new_process();
        app.onLaunch();
        driver.step();
        forget_records();
    }

    void forget_records() {
        driver.store.clearJournal();
        driver.audio.clear();
        driver.ads.clear();
        driver.log.clear();
    }

    // Opens a level as level select does (at once) and lets the director put it on screen; a frame of no
    // length, so that the level's clock starts at 0.
    level_layer& open(int level) {
        driver.engine().director().replaceScene(game::createLevelScene(level));
        driver.step(0.0);
        return *level_now();
    }

    level_layer& open_and_start(int level) {
        level_layer& l = open(level);
        driver.advance(Start_Of_Play);
        return l;
    }

    // The running level scene, or null while another screen runs.
    [[nodiscard]] level_layer* level_now() const {
        return dynamic_cast<level_layer*>(driver.scene()->children().front());
    }

    [[nodiscard]] std::string screen_now() const {
        return std::string(
            dynamic_cast<const engine::Layer*>(driver.scene()->children().front())->screenName());
    }

    // A point that finds item i and nothing else: inside its box, outside every other unfound item's box
    // (but that of `sharing`, when given) and every HUD item, and clear of the touch filter.
    [[nodiscard]] static std::optional<engine::Vec2> point_on_item(const level_layer& l, int i,
                                                                   int sharing = 0) {
        const float limit = Level_Content_Table[l.Level_Number].Touch_Filter_Limit;
        const engine::Rect box = l.Real_Object[i]->boundingBox();
        constexpr int Steps = 12;
        for (int gy = 1; gy < Steps; ++gy) {
            for (int gx = 1; gx < Steps; ++gx) {
                const engine::Vec2 p{box.minX + box.width() * static_cast<float>(gx) / Steps,
                                     box.minY + box.height() * static_cast<float>(gy) / Steps};
                if (usable(l, p, limit, i, sharing)) {
                    return p;
                }
            }
        }
        return std::nullopt;
    }

    // Finds item i with one touch.
    void find(const level_layer& l, int i) {
        const std::optional<engine::Vec2> p = point_on_item(l, i);
        ASSERT_TRUE(p.has_value()) << "no point finds item " << i << " of level " << l.Level_Number
                                   << " alone";
        driver.tap(*p);
    }

    void find_all(const level_layer& l) {
        for (int i = 1; i <= game::kItemCount; ++i) {
            find(l, i);
        }
    }

    void tap_node(const engine::Node* node) { driver.tap(centre_of(node)); }

    // A point of `node`'s box on the screen that `accept` takes, or none.
    template <typename Accept>
    [[nodiscard]] static std::optional<engine::Vec2> point_in(const engine::Node* node, Accept accept) {
        const engine::Rect box = screen_box(node);
        // Fine enough to find a strip of two points that one box leaves outside another.
        constexpr int Steps = 100;
        for (int gy = 1; gy < Steps; ++gy) {
            for (int gx = 1; gx < Steps; ++gx) {
                const engine::Vec2 p{box.minX + box.width() * static_cast<float>(gx) / Steps,
                                     box.minY + box.height() * static_cast<float>(gy) / Steps};
                if (accept(p)) {
                    return p;
                }
            }
        }
        return std::nullopt;
    }

    // A point inside the boxes of both nodes.
    [[nodiscard]] static std::optional<engine::Vec2> point_in_both(const engine::Node* a,
                                                                   const engine::Node* b) {
        return point_in(a, [b](engine::Vec2 p) { return screen_box(b).containsPoint(p); });
    }

    // A point inside `node`'s box and outside every box of `others`.
    [[nodiscard]] static std::optional<engine::Vec2>
    point_in_only(const engine::Node* node, std::initializer_list<const engine::Node*> others) {
        return point_in(node, [others](engine::Vec2 p) {
            return std::none_of(others.begin(), others.end(),
                                [p](const engine::Node* o) { return screen_box(o).containsPoint(p); });
        });
    }

    void open_settings(const level_layer& l) {
        if (!l.isSettingOpen) {
            tap_node(l.Setting_Item);
        }
    }
    void pause(const level_layer& l) {
        open_settings(l);
        tap_node(l.Pause_Item);
    }
    void tap_sound_item(const level_layer& l) {
        open_settings(l);
        tap_node(l.Sound_Item);
    }
    void tap_level_menu(const level_layer& l) {
        open_settings(l);
        tap_node(l.Level_Item);
    }

    // The completion panel as the tenth find brings it up: play stopped, its three buttons in place.
    static void expect_completion_panel(const level_layer& l) {
        EXPECT_TRUE(l.isGamePause);
        EXPECT_FALSE(l.isScheduled("Show_time"));
        EXPECT_FALSE(l.Pause_Item->isEnabled());
        EXPECT_EQ(l.Pause_Panel->imageFile(), "lavel_complete_panal.png");
        EXPECT_EQ(l.Pause_Panel->position(), placed(l, 510, 383));
        EXPECT_EQ(l.Next_Level_Button->position(), placed(l, 512, 418));
        EXPECT_EQ(l.Restart_Button->position(), placed(l, 512, 317));
        EXPECT_EQ(l.Home_Button->position(), placed(l, 512, 226));
        EXPECT_TRUE(l.Panel_Back->isVisible());
    }

    [[nodiscard]] long lines_equal(const std::string& text) const {
        const std::vector<std::string>& lines = driver.log.lines();
        return std::count(lines.begin(), lines.end(), text);
    }

    MemoryDriver driver;
    game_application app;

private:
    static bool usable(const level_layer& l, engine::Vec2 p, float limit, int item, int sharing) {
        // A point clear of the filter's line by a whole point, whatever the rounding.
        if (p.y <= p.x / 768.0f * limit + 1.0f) {
            return false;
        }
        for (int j = 1; j <= game::kItemCount; ++j) {
            if (j != item && j != sharing && l.Is_Real_Object_Found[j] == 0 &&
                l.Real_Object[j]->boundingBox().containsPoint(p)) {
                return false;
            }
        }
        for (const engine::MenuItemImage* hud :
             {l.Setting_Item, l.Hint_Item, l.Level_Item, l.Pause_Item, l.Sound_Item}) {
            if (screen_box(hud).containsPoint(p)) {
                return false;
            }
        }
        return true;
    }
};

// The same game on a visible frame of twice the design size: both ratios are 2.
class LevelPlayTwiceTheDesignSize : public LevelPlay {
protected:
    LevelPlayTwiceTheDesignSize()
        : LevelPlay(engine::Size{2048, 1536}) {}
};

} // namespace play_test
