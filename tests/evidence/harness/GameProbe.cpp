/*
 * Finds what a tap could reach by reading the live scene tree and the level's own state, without
 * changing either. runningLayer() picks the screen, and tapTargets() tests it against the three
 * screen classes and passes that screen's nodes through isReachable(). A node that passes is
 * stored as its screenCentre(), so the caller gets points to tap, not nodes. The points are a
 * snapshot: after a tap or a frame they may be stale and should be asked for again.
 */
#include "tests/evidence/harness/GameProbe.hpp"

#include "engine/core/Director.hpp"
#include "engine/core/Layer.hpp"
#include "engine/core/Menu.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Sprite.hpp"
#include "game/level/level_layer.hpp"
#include "game/menus/home.hpp"
#include "game/menus/level_screen.hpp"
#include "game/state/game_state.hpp"

#include <array>

namespace evidence {

namespace {

// Indexed by the level number itself, so level 3 reads entry 3; entry 0 is null and must never be
// dereferenced.
const std::array<int*, game::kLevelCount + 1> kLevelScores{
    nullptr,           &Is_Level_1_Score, &Is_Level_2_Score, &Is_Level_3_Score,
    &Is_Level_4_Score, &Is_Level_5_Score, &Is_Level_6_Score, &Is_Level_7_Score,
    &Is_Level_8_Score, &Is_Level_9_Score, &Is_Level_10_Score};

// The reachability test comes first because it also rejects null, which screenCentre() could not
// take by reference.
void addIfReachable(std::vector<engine::Vec2>& out, const engine::Node* node, engine::Size visible) {
    if (isReachable(node, visible)) {
        out.push_back(screenCentre(*node));
    }
}

} // namespace

engine::Layer* runningLayer(const engine::Director& director) {
    const engine::Scene* scene = director.runningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : scene->children()) {
        if (auto* layer = dynamic_cast<engine::Layer*>(child)) {
            return layer;
        }
    }
    return nullptr;
}

std::string runningScreenName(const engine::Director& director) {
    const engine::Layer* layer = runningLayer(director);
    return layer != nullptr ? std::string(layer->screenName()) : std::string();
}

// Takes the midpoint of the box around the transformed content: edges at x 100 and 300 give 200.
engine::Vec2 screenCentre(const engine::Node& node) {
    const engine::Rect box = node.nodeToWorldTransform().boundsOf(node.contentSize());
    return {(box.minX + box.maxX) / 2.0f, (box.minY + box.maxY) / 2.0f};
}

bool isReachable(const engine::Node* node, engine::Size visible) {
    if (node == nullptr) {
        return false;
    }
    // Starts at the node itself and climbs to the root, so one hidden ancestor, such as a closed
    // panel, rules out everything under it.
    for (const engine::Node* n = node; n != nullptr; n = n->parent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    const engine::Vec2 c = screenCentre(*node);
    // Only the centre counts, edges included: at a width of 1024, x = 1024 still passes, and a
    // node partly outside the frame passes too.
    return c.x >= 0.0f && c.y >= 0.0f && c.x <= visible.width && c.y <= visible.height;
}

int levelScore(const level_layer& level) {
    const int n = level.Level_Number;
    // The range check keeps the null entry 0 and indexes past the table from being read; such a
    // level number scores 0.
    return n >= 1 && n <= game::kLevelCount ? *kLevelScores[static_cast<std::size_t>(n)] : 0;
}

TapTargets tapTargets(const engine::Director& director) {
    TapTargets targets;
    const engine::Size visible = director.visibleSize();
    const engine::Layer* layer = runningLayer(director);
    // With no running layer, each of these casts gives null and the lists stay empty.
    if (const auto* title = dynamic_cast<const home*>(layer)) {
        for (const engine::Node* button : {title->Play_Button, title->More_Button, title->Sound_Button}) {
            addIfReachable(targets.menuButtons, button, visible);
        }
    } else if (const auto* select = dynamic_cast<const level_screen*>(layer)) {
        for (const engine::Node* button : select->Level_Button) {
            addIfReachable(targets.menuButtons, button, visible);
        }
        // The one on the right (Previous_Button) shows the following page.
        addIfReachable(targets.pageForward, select->Previous_Button, visible);
        addIfReachable(targets.pageBack, select->Next_Button, visible);
    } else if (const auto* level = dynamic_cast<const level_layer*>(layer)) {
        // The casts give the list one element type, whatever class each item is declared with.
        for (const engine::Node* item : {static_cast<const engine::Node*>(level->Setting_Item),
                                         static_cast<const engine::Node*>(level->Hint_Item),
                                         static_cast<const engine::Node*>(level->Pause_Item),
                                         static_cast<const engine::Node*>(level->Sound_Item),
                                         static_cast<const engine::Node*>(level->Level_Item)}) {
            addIfReachable(targets.hudItems, item, visible);
        }
        for (const engine::Node* button :
             {level->Resume_Button, level->Restart_Button, level->Home_Button, level->Next_Level_Button,
              level->Video_Button, level->Close_Button}) {
            addIfReachable(targets.panelButtons, button, visible);
        }
        for (int i = 1; i <= game::kItemCount; ++i) {
            // Items 6 to 10 are on the find list only once the slot's first item is found.
            const bool listed = i <= game::kSlotCount ||
                                level->Next_Object_Enable[static_cast<std::size_t>(i - game::kSlotCount)];
            // A found item has a nonzero entry and drops out. In the condition above, testing the
            // first slots first keeps the index positive: with five slots, item 7 reads entry 2.
            if (listed && level->Is_Real_Object_Found[static_cast<std::size_t>(i)] == 0) {
                addIfReachable(targets.hiddenItems, level->Real_Object[static_cast<std::size_t>(i)], visible);
            }
        }
    }
    return targets;
}

} // namespace evidence
