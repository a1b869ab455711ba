// The example scripts, run as the README says with the program the build made, still do what their
// comments say: each picture they take shows the screen it is named for, drawn from the resource pack.

#include "tests/packaging/GameRun.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace packaging_test;

// A picture an example takes: the screen it must show and one picture that tells that screen apart.
struct Shot {
    std::string file;
    std::string layer;
    std::string shows;
};

// Runs the example with a scene dump beside each of its pictures and checks every picture it takes.
CommandResult checkExample(const std::string& example, const std::vector<Shot>& shots) {
    TempFolder folder;
    const std::filesystem::path script = folder / "script.txt";
    test_support::writeFile(script, withDumps(test_support::readFile(examplesFolder() / example)));
    const CommandResult run = playScript(builtProgram(), script, folder.path());
    EXPECT_EQ(run.status, 0) << run.err;
    const pack_test::SdlLibraries sdl;
    for (const Shot& shot : shots) {
        SCOPED_TRACE(example + ": " + shot.file);
        EXPECT_EQ(placeholderPixels(folder / shot.file), 0);
        const std::string dump = shot.file.substr(0, shot.file.size() - 4) + ".json";
        const std::optional<Screen> screen = readScreen(folder / dump);
        if (!screen) {
            ADD_FAILURE() << "no scene dump beside the picture";
            continue;
        }
        EXPECT_EQ(screen->layer, shot.layer);
        EXPECT_TRUE(screen->pictures.contains(shot.shows)) << shot.shows << " is not on the screen";
    }
    return run;
}

TEST(Examples, PlayingLevelOneFindsEveryItemAndEndsOnTheCompletionPanel) {
    const CommandResult run = checkExample(
        "play-level-1.txt", {{"level-1-complete.png", "level_layer", "lavel_complete_panal.png"}});
    // The game's own line for the tenth find.
    EXPECT_NE(run.out.find("rightcount=10\n"), std::string::npos) << run.out;
}

TEST(Examples, EveryScreenTakesAPictureOfEachScreen) {
    checkExample("every-screen.txt", {
                                         {"title.png", "home", "play.png"},
                                         {"level-select.png", "level_screen", "levelscreen1.png"},
                                         {"level-select-last-page.png", "level_screen", "levelscreen10.png"},
                                         {"level-1.png", "level_layer", "1find1.png"},
                                         {"pause.png", "level_layer", "pause_screen_panal.png"},
                                         {"level-complete.png", "level_layer", "lavel_complete_panal.png"},
                                         {"game-over.png", "level_layer", "gameovertext.png"},
                                     });
}

} // namespace
