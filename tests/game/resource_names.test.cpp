// The names the game asks for against the resource pack's manifest, both ways: a name missing from the
// pack shows a placeholder in the game, and a name the game never asks for is a file shipped for nothing.

#include "engine/backends/memory/MemoryDriver.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Sprite.hpp"
#include "engine/pack/PackNames.hpp"
#include "game/app/launch_entry.hpp"
#include "game/kit/screen_moves.hpp"
#include "game/level/level_layer.hpp"
#include "game/menus/home.hpp"
#include "game/menus/level_screen.hpp"
#include "game/state/game_state.hpp"
#include "tests/support/ManifestNames.hpp"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::memory::MemoryDriver;

// Long enough for a page change to settle and its lock to lift, and for a level's 0.8 s transition.
constexpr double Settle_Time = 1.6;
// Past the one-second start of play of a level scene.
constexpr double Start_Of_Play_Wait = 1.1;
// A spot of level 1's picture that holds no item, passes the touch filter and lies outside the box
// round the mascot in which a miss is free.
constexpr engine::Vec2 Level_One_Empty_Spot{512.0f, 740.0f};
// Item 2 of level 1 plays both sounds of a find.
constexpr int Item_With_Both_Find_Sounds = 2;

// As a set of the names the game asks for ("level1bg.png" for the pack's "level1bg.qoi", a PNG's name for
// a PNG): the check goes both ways by name, and the manifest's order says nothing here.
std::set<std::string> manifest_names(const std::string& path) {
    std::set<std::string> asked;
    for (const std::string& stored : test_support::manifestNames(path)) {
        asked.insert(engine::pack::askedName(stored));
    }
    return asked;
}

std::string manifest_path() {
    const char* source = std::getenv("PROJECT_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/resources/manifest.txt";
}

template <typename Screen>
Screen* running(MemoryDriver& driver) {
    engine::Scene* scene = driver.scene();
    if (scene == nullptr || scene->children().empty()) {
        return nullptr;
    }
    return dynamic_cast<Screen*>(scene->children().front());
}

std::string listed(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += "\n  \"" + name + "\"";
    }
    return text;
}

// Plays through every screen the way a player reaches it and shows every panel of every level, with the
// sound on and off.
void play_through_every_screen(MemoryDriver& driver) {
    launch_entry(nullptr, nullptr);
    std::unique_ptr<engine::Application> app(engine::Application::instance());
    app->configureSurfaceAttributes();
    app->onLaunch();
    driver.step();

    // The title screen: its sound button off and on again, then play.
    home* title = running<home>(driver);
    ASSERT_NE(title, nullptr) << "the launch does not end on the title screen";
    driver.tap(title->Sound_Button->position());
    driver.tap(title->Sound_Button->position());
    driver.tap(title->Play_Button->position());
    driver.step();

    // Level select: a page forward and back, then level 1 through its transition.
    level_screen* select = running<level_screen>(driver);
    ASSERT_NE(select, nullptr) << "the play button does not open level select";
    driver.tap(select->Previous_Button->position());
    driver.advance(Settle_Time);
    driver.tap(select->Next_Button->position());
    driver.advance(Settle_Time);
    driver.tap(select->Level_Button[0]->position());
    driver.advance(Settle_Time);

    // Level 1 in play: a find and a penalised miss.
    level_layer* level = running<level_layer>(driver);
    ASSERT_NE(level, nullptr) << "the button of level 1 does not open a level";
    driver.advance(Start_Of_Play_Wait);
    driver.tap(level->Real_Object[Item_With_Both_Find_Sounds]->position());
    driver.tap(Level_One_Empty_Spot);
    driver.step();

    for (const int music : {1, 0}) {
        for (int number = 1; number <= 10; ++number) {
            MUSIC = music;
            driver.engine().director().replaceScene(game::createLevelScene(number));
            driver.step();
            level_layer* shown = running<level_layer>(driver);
            ASSERT_NE(shown, nullptr) << "no scene of level " << number;
            shown->Pause_Layout();
            shown->Complete_Layout();
            shown->Game_Over_Layout();
            shown->No_Hint_Layout();
            driver.step();
        }
    }
}

// Every image, text file and font asked for and every sound played.
std::set<std::string> names_asked_for(const MemoryDriver& driver) {
    std::set<std::string> names(driver.resources.loaded().begin(), driver.resources.loaded().end());
    constexpr std::string_view Played = "play ";
    for (const std::string& call : driver.audio.calls()) {
        if (call.starts_with(Played)) {
            names.insert(call.substr(Played.size()));
        }
    }
    return names;
}

TEST(ResourceNames, TheGameAsksForExactlyTheNamesOfTheResourcePack) {
    const std::string path = manifest_path();
    ASSERT_TRUE(std::ifstream(path).good()) << "no resource manifest at " << path;
    const std::set<std::string> manifest = manifest_names(path);

    reset_game_state_for_new_process();
    MemoryDriver driver;
    play_through_every_screen(driver);
    if (HasFatalFailure()) {
        return;
    }
    const std::set<std::string> asked = names_asked_for(driver);

    std::set<std::string> not_in_pack;
    for (const std::string& name : asked) {
        if (manifest.count(name) == 0) {
            not_in_pack.insert(name);
        }
    }
    std::set<std::string> never_asked;
    for (const std::string& name : manifest) {
        if (asked.count(name) == 0) {
            never_asked.insert(name);
        }
    }
    EXPECT_TRUE(not_in_pack.empty()) << "asked for by the game, missing from " << path << ":"
                                     << listed(not_in_pack);
    EXPECT_TRUE(never_asked.empty()) << "in " << path
                                     << ", never asked for by the game:" << listed(never_asked);
}

} // namespace
