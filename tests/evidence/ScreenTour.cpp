#include "tests/evidence/ScreenTour.hpp"

#include "engine/core/Director.hpp"
#include "engine/core/Menu.hpp"
#include "engine/core/Sprite.hpp"
#include "game/level/content/level_content.hpp"
#include "game/level/level_layer.hpp"
#include "game/menus/home.hpp"
#include "game/menus/level_screen.hpp"
#include "game/state/game_state.hpp"
#include "tests/evidence/harness/GameProbe.hpp"
#include "tests/evidence/harness/Player.hpp"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace evidence {

namespace {

// Longer than the page lock and the slowest slide of a page change.
constexpr double kPageChangeWait = 1.6;
// Longer than a level's opening transition and its wait before play starts.
constexpr double kLevelOpenWait = 1.9;
// Long enough for a press animation to end and a replaced scene to run.
constexpr double kButtonWait = 0.5;
// Between two finds: nothing waits on the animations of a find.
constexpr double kFindWait = 0.2;
// Longer than the wait between the tenth find and the completion panel.
constexpr double kCompletionWait = 2.7;
// Points tried across an item's box, per side, when its centre does not take the tap.
constexpr int kItemGrid = 5;
constexpr int kMaxFindTaps = 40;
// Points tried for a miss: a grid over the frame, this many points apart.
constexpr float kMissGridStep = 40.0f;
constexpr int kMaxMissTries = 25;
constexpr int kMissPenalty = 5;
// From any score a level can have after its first find or miss, more misses than this end it.
constexpr int kMaxMissesToLose = 30;
// The box round the mascot where a tap costs nothing (raw points of the frame, as play tests them).
constexpr engine::Rect kMascotBox{893.0f, 563.0f, 987.0f, 657.0f};

// The running screen of that class; a failure (and an end of the step) when another screen runs.
template <class Screen>
Screen& running(Player& player) {
    auto* screen = runningScreen<Screen>(player.director());
    if (screen == nullptr) {
        ADD_FAILURE() << "the screen is '" << runningScreenName(player.director()) << "'";
        throw std::runtime_error("another screen runs");
    }
    return *screen;
}

level_layer& runningLevel(Player& player) {
    return running<level_layer>(player);
}

void tapNode(Player& player, const engine::Node* node, const char* what) {
    ASSERT_TRUE(isReachable(node, player.director().visibleSize())) << what << " is not on the screen";
    player.tap(screenCentre(*node));
}

void expectScreen(Player& player, const std::string& name) {
    ASSERT_EQ(runningScreenName(player.director()), name);
}

void expectLevel(Player& player, int level) {
    ASSERT_NO_FATAL_FAILURE(expectScreen(player, "level_layer"));
    ASSERT_EQ(runningLevel(player).Level_Number, level);
}

// The lowest item the find list asks for now, or 0 when all are found.
int nextItem(const level_layer& level) {
    for (int i = 1; i <= game::kItemCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const bool listed = i <= game::kSlotCount || level.Next_Object_Enable[index - game::kSlotCount];
        if (listed && level.Is_Real_Object_Found[index] == 0) {
            return i;
        }
    }
    return 0;
}

// Taps across the item's box until it is found: a point the level's touch filter turns away costs nothing.
void findItem(Player& player, int item) {
    const auto index = static_cast<std::size_t>(item);
    level_layer& level = runningLevel(player);
    const engine::Sprite* sprite = level.Real_Object[index];
    const engine::Rect box = sprite->nodeToWorldTransform().boundsOf(sprite->contentSize());
    player.tap(screenCentre(*sprite));
    player.advance(kFindWait);
    for (int gx = 0; gx < kItemGrid && runningLevel(player).Is_Real_Object_Found[index] == 0; ++gx) {
        for (int gy = 0; gy < kItemGrid && runningLevel(player).Is_Real_Object_Found[index] == 0; ++gy) {
            const float fx = (static_cast<float>(gx) + 0.5f) / kItemGrid;
            const float fy = (static_cast<float>(gy) + 0.5f) / kItemGrid;
            player.tap({box.minX + fx * box.width(), box.minY + fy * box.height()});
            player.advance(kFindWait);
        }
    }
}

engine::Rect screenBox(const engine::Node& node) {
    return node.nodeToWorldTransform().boundsOf(node.contentSize());
}

// A point a tap could miss on: on no item, no button and outside the mascot's box.
bool isEmptySpot(const level_layer& level, engine::Vec2 p) {
    if (kMascotBox.containsPoint(p)) {
        return false;
    }
    for (int i = 1; i <= game::kItemCount; ++i) {
        const engine::Sprite* item = level.Real_Object[static_cast<std::size_t>(i)];
        if (item != nullptr && screenBox(*item).containsPoint(p)) {
            return false;
        }
    }
    for (const engine::Node* button : {static_cast<const engine::Node*>(level.Setting_Item),
                                       static_cast<const engine::Node*>(level.Hint_Item),
                                       static_cast<const engine::Node*>(level.Pause_Item),
                                       static_cast<const engine::Node*>(level.Sound_Item),
                                       static_cast<const engine::Node*>(level.Level_Item),
                                       static_cast<const engine::Node*>(level.Resume_Button),
                                       static_cast<const engine::Node*>(level.Restart_Button),
                                       static_cast<const engine::Node*>(level.Home_Button),
                                       static_cast<const engine::Node*>(level.Next_Level_Button),
                                       static_cast<const engine::Node*>(level.Video_Button),
                                       static_cast<const engine::Node*>(level.Close_Button)}) {
        if (button != nullptr && screenBox(*button).containsPoint(p)) {
            return false;
        }
    }
    return true;
}

bool showsGameOver(Player& player) {
    const level_layer& level = runningLevel(player);
    return level.Game_Over_Text != nullptr && level.Game_Over_Text->isVisible() &&
           isReachable(level.Restart_Button, player.director().visibleSize());
}

} // namespace

void openLevelSelect(Player& player) {
    ASSERT_NO_FATAL_FAILURE(expectScreen(player, "home"));
    tapNode(player, running<home>(player).Play_Button, "the play button");
    player.advance(kButtonWait);
    ASSERT_NO_FATAL_FAILURE(expectScreen(player, "level_screen"));
}

void showLevelSelectPage(Player& player, int page) {
    ASSERT_NO_FATAL_FAILURE(expectScreen(player, "level_screen"));
    // Lets the first page's slide-in finish, so that its buttons stand where they are drawn.
    player.advance(kPageChangeWait);
    for (int tries = 0; tries <= level_screen::kLastPage; ++tries) {
        const level_screen& select = running<level_screen>(player);
        if (select.Page_No == page) {
            return;
        }
        tapNode(player, select.Page_No < page ? select.Previous_Button : select.Next_Button, "a page button");
        player.advance(kPageChangeWait);
    }
    ASSERT_EQ(running<level_screen>(player).Page_No, page);
}

void openLevel(Player& player, int level) {
    ASSERT_NO_FATAL_FAILURE(showLevelSelectPage(player, (level - 1) / 2));
    const level_screen& select = running<level_screen>(player);
    tapNode(player, select.Level_Button[static_cast<std::size_t>(level - 1)], "the level button");
    player.advance(kLevelOpenWait);
    ASSERT_NO_FATAL_FAILURE(expectLevel(player, level));
    ASSERT_FALSE(player.director().isInTransition());
}

void openSettings(Player& player) {
    level_layer& level = runningLevel(player);
    if (!level.isSettingOpen) {
        tapNode(player, level.Setting_Item, "the settings item");
        player.advance(kButtonWait);
    }
    ASSERT_TRUE(runningLevel(player).isSettingOpen);
}

void pauseLevel(Player& player) {
    ASSERT_NO_FATAL_FAILURE(openSettings(player));
    tapNode(player, runningLevel(player).Pause_Item, "the pause item");
    player.advance(kButtonWait);
    ASSERT_TRUE(isReachable(runningLevel(player).Resume_Button, player.director().visibleSize()))
        << "the pause panel does not show";
}

void restartFromPause(Player& player) {
    const int number = runningLevel(player).Level_Number;
    tapNode(player, runningLevel(player).Restart_Button, "the restart button");
    player.advance(kLevelOpenWait);
    ASSERT_NO_FATAL_FAILURE(expectLevel(player, number));
}

void homeFromPause(Player& player) {
    tapNode(player, runningLevel(player).Home_Button, "the home button");
    player.advance(kButtonWait);
    ASSERT_NO_FATAL_FAILURE(expectScreen(player, "home"));
}

void resumeFromPause(Player& player) {
    tapNode(player, runningLevel(player).Resume_Button, "the resume button");
    player.advance(kButtonWait);
    ASSERT_FALSE(runningLevel(player).isGamePause);
}

void levelMenuFromSettings(Player& player) {
    ASSERT_NO_FATAL_FAILURE(openSettings(player));
    tapNode(player, runningLevel(player).Level_Item, "the level-menu item");
    player.advance(kButtonWait);
    ASSERT_NO_FATAL_FAILURE(expectScreen(player, "level_screen"));
}

void completeLevel(Player& player) {
    for (int taps = 0; taps < kMaxFindTaps; ++taps) {
        const int item = nextItem(runningLevel(player));
        if (item == 0) {
            break;
        }
        findItem(player, item);
    }
    ASSERT_EQ(nextItem(runningLevel(player)), 0) << "an item could not be found by tapping it";
    player.advance(kCompletionWait);
    ASSERT_TRUE(isReachable(runningLevel(player).Next_Level_Button, player.director().visibleSize()))
        << "the completion panel does not show";
}

void nextFromCompletion(Player& player) {
    const int next = Level_Content_Table[runningLevel(player).Level_Number].Next_Level_Number;
    tapNode(player, runningLevel(player).Next_Level_Button, "the next-level button");
    player.advance(kLevelOpenWait);
    ASSERT_NO_FATAL_FAILURE(expectLevel(player, next));
}

void loseByMisses(Player& player) {
    for (int misses = 0; misses < kMaxMissesToLose && !showsGameOver(player); ++misses) {
        ASSERT_NO_FATAL_FAILURE(missOnce(player));
    }
    ASSERT_TRUE(showsGameOver(player)) << "the game-over panel does not show";
}

void runOutOfTime(Player& player) {
    level_layer& level = runningLevel(player);
    player.advance(static_cast<double>(level.Time_Count) + kButtonWait);
    ASSERT_TRUE(showsGameOver(player)) << "the game-over panel does not show";
}

void showNoHintPopup(Player& player) {
    for (int spent = 0; HINTS > 0 && spent < kMaxFindTaps; ++spent) {
        tapNode(player, runningLevel(player).Hint_Item, "the hint item");
        player.advance(kButtonWait);
    }
    ASSERT_EQ(HINTS, 0);
    tapNode(player, runningLevel(player).Hint_Item, "the hint item");
    player.advance(kButtonWait);
    ASSERT_TRUE(isReachable(runningLevel(player).Video_Button, player.director().visibleSize()))
        << "the no-hint popup does not show";
}

} // namespace evidence

namespace evidence {

void videoThenCloseFromPopup(Player& player) {
    tapNode(player, runningLevel(player).Video_Button, "the video button");
    player.advance(kButtonWait);
    tapNode(player, runningLevel(player).Close_Button, "the close button");
    player.advance(kButtonWait);
    ASSERT_FALSE(runningLevel(player).isGamePause);
}

void useHint(Player& player) {
    ASSERT_GT(HINTS, 0);
    const int before = HINTS;
    tapNode(player, runningLevel(player).Hint_Item, "the hint item");
    player.advance(kButtonWait);
    ASSERT_EQ(HINTS, before - 1);
}

void missOnce(Player& player) {
    const engine::Size visible = player.director().visibleSize();
    int tried = 0;
    for (float y = visible.height - kMissGridStep; y > 0.0f && tried < kMaxMissTries; y -= kMissGridStep) {
        for (float x = kMissGridStep; x < visible.width && tried < kMaxMissTries; x += kMissGridStep) {
            const engine::Vec2 p{x, y};
            if (!isEmptySpot(runningLevel(player), p)) {
                continue;
            }
            ++tried;
            const int before = levelScore(runningLevel(player));
            player.tap(p);
            player.advance(kFindWait);
            // A point the level's touch filter turns away costs nothing; the next one is tried. The miss
            // that ends the game puts the score back to 0.
            if (levelScore(runningLevel(player)) == before - kMissPenalty || showsGameOver(player)) {
                return;
            }
        }
    }
    FAIL() << "no tap missed";
}

void toggleLevelSound(Player& player) {
    ASSERT_NO_FATAL_FAILURE(openSettings(player));
    const int before = MUSIC;
    for (int i = 0; i < 2; ++i) {
        tapNode(player, runningLevel(player).Sound_Item, "the sound item");
        player.advance(kButtonWait);
    }
    ASSERT_EQ(MUSIC, before);
}

void toggleTitleSound(Player& player) {
    ASSERT_NO_FATAL_FAILURE(expectScreen(player, "home"));
    const int before = MUSIC;
    for (int i = 0; i < 2; ++i) {
        tapNode(player, running<home>(player).Sound_Button, "the sound button");
        player.advance(kButtonWait);
    }
    ASSERT_EQ(MUSIC, before);
}

void restartFromGameOver(Player& player) {
    ASSERT_NO_FATAL_FAILURE(restartFromPause(player));
}

void changeScenesThrough(Player& player, int level,
                         const std::function<void(const std::function<void()>&)>& change) {
    change([&] { openLevelSelect(player); });
    change([&] { openLevel(player, level); });
    change([&] {
        pauseLevel(player);
        restartFromPause(player);
    });
    change([&] { levelMenuFromSettings(player); });
    change([&] { openLevel(player, level); });
    change([&] {
        completeLevel(player);
        nextFromCompletion(player);
    });
    change([&] {
        pauseLevel(player);
        homeFromPause(player);
    });
}

} // namespace evidence
