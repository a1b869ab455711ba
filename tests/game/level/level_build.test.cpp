/*
 * Pins the order in which a level's nodes are drawn, which decides what covers what. The expected
 * order is written as lists of the layer's own node pointers, joined by concat, and compared with
 * the layer's children as a whole or at a single z. Comparing whole lists means that a node added,
 * dropped or moved in the build fails a test until its place is entered here. The levels are built
 * but not run.
 */
#include "engine/core/Label.hpp"
#include "engine/core/Menu.hpp"
#include "engine/core/ParticleSystem.hpp"
#include "engine/core/Sprite.hpp"
#include "game/level/level_layer.hpp"
#include "level_test_support.hpp"

#include <string>
#include <vector>

namespace {

using engine::memory::MemoryDriver;
using level_test::children_at_z;
using level_test::layer_of;
using Nodes = std::vector<const engine::Node*>;

class LevelBuild : public ::testing::Test {
protected:
    void SetUp() override { reset_game_state_for_new_process(); }
    MemoryDriver driver;
};

// Skips element 0, which the build leaves null, so numbering starts at 1 as in the game's own
// arrays.
Nodes items_of(const level_layer& l) {
    return {l.Real_Object.begin() + 1, l.Real_Object.end()};
}
Nodes icons_of(const level_layer& l) {
    return {l.Find_Object.begin() + 1, l.Find_Object.end()};
}
Nodes slot_labels_of(const level_layer& l) {
    return {l.Object_Name.begin() + 1, l.Object_Name.end()};
}

// Joins the groups in the order given. Single nodes can be written as a braced group beside the
// results of the helpers above.
Nodes concat(std::initializer_list<Nodes> parts) {
    Nodes all;
    for (const Nodes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The whole drawing order of level 1, back to front.
TEST_F(LevelBuild, LevelOneDrawsEveryNodeInItsPlace) {
    const level_layer& l = *layer_of(level1::createScene());
    // Nodes sharing a z appear in the order they were added, so a change of build order shows here
    // even when no z changes.
    const Nodes expected = concat({
        {l.Mascot, l.Level_Bg, l.Bg_Particle},
        items_of(l),
        {l.Extra_Object, l.Score_Panel, l.Find_Panel, l.Score_Title_Label, l.Time_Title_Label, l.Time_Label},
        slot_labels_of(l),
        {l.Hint_Particle, l.Hint_Panel, l.Colon_Sprite[0], l.Colon_Sprite[1], l.Colon_Sprite[2],
         l.Score_Label, l.Setting_Menu, l.Hud_Menu},
        icons_of(l),
        {l.Hint_Label, l.Panel_Back, l.Pause_Panel, l.Resume_Button, l.Next_Level_Button, l.Restart_Button,
         l.Home_Button, l.No_Hint_Popup, l.Video_Button, l.Close_Button, l.Game_Over_Text},
    });
    // Compares pointers, so both the identity and the position of every child count.
    EXPECT_EQ(Nodes(l.children().begin(), l.children().end()), expected);
    EXPECT_EQ(children_at_z(l, 30), Nodes{l.Game_Over_Text});
}

// z 1 is shared by the hidden items and the background effects; z 2 by the overlay and two HUD panels.
TEST_F(LevelBuild, EffectsLieUnderOrOverTheItemsByLevel) {
    // The expected lists are functions because the nodes they name exist only once the level has
    // been built. The lambdas capture nothing, which lets them convert to plain function pointers.
    struct Case {
        int level;
        Nodes (*z1)(const level_layer&);
        Nodes (*z2)(const level_layer&);
    };
    // Level 1 puts its effect under the items, levels 7 and 8 put theirs over them, and level 3
    // has neither an effect nor an overlay.
    const Case cases[] = {
        {1,
         [](const level_layer& l) {
             return concat({{l.Bg_Particle}, items_of(l)});
         },
         [](const level_layer& l) {
             return Nodes{l.Extra_Object, l.Score_Panel, l.Find_Panel};
         }},
        {3, [](const level_layer& l) { return items_of(l); },
         [](const level_layer& l) {
             return Nodes{l.Score_Panel, l.Find_Panel};
         }},
        {7,
         [](const level_layer& l) {
             return concat({items_of(l), {l.Bg_Particle, l.Bg_Particle_2}});
         },
         [](const level_layer& l) {
             return Nodes{l.Extra_Object, l.Score_Panel, l.Find_Panel};
         }},
        {8,
         [](const level_layer& l) {
             return concat({items_of(l), {l.Bg_Particle}});
         },
         [](const level_layer& l) {
             return Nodes{l.Extra_Object, l.Score_Panel, l.Find_Panel};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const level_layer& l = *layer_of(game::createLevelScene(c.level));
        EXPECT_EQ(children_at_z(l, 1), c.z1(l));
        // The overlay comes before both panels, so the score and find panels are drawn on top of
        // it.
        EXPECT_EQ(children_at_z(l, 2), c.z2(l));
    }
}

// At z 20 the panel board, its buttons and the popup come after the HUD menus, the icons and the hint
// count in every level, so an open panel covers them all.
TEST_F(LevelBuild, PanelsAndPopupDrawAboveTheHudInEveryLevel) {
    // These three differ in their effects: none in level 3, two in level 7 and one in level 8. The
    // order at z 20 must not depend on that.
    for (const int level : {3, 7, 8}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const level_layer& l = *layer_of(game::createLevelScene(level));
        const Nodes expected = concat({
            {l.Setting_Menu, l.Hud_Menu},
            icons_of(l),
            {l.Hint_Label, l.Panel_Back, l.Pause_Panel, l.Resume_Button, l.Next_Level_Button,
             l.Restart_Button, l.Home_Button, l.No_Hint_Popup, l.Video_Button, l.Close_Button},
        });
        EXPECT_EQ(children_at_z(l, 20), expected);
        // The game-over text has a z of its own, so it is drawn above the panels and the popup.
        EXPECT_EQ(children_at_z(l, 30), Nodes{l.Game_Over_Text});
    }
}

} // namespace
