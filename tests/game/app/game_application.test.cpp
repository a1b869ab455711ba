/*
 * Drives the application's launch, background, foreground and surface hooks by hand against an
 * in-memory engine, then compares what they left in the key store, the log, the director and the
 * audio. Most tests share a fixture that resets the game's global state first; a test that needs
 * an earlier run seeds the store before calling onLaunch. The store keeps an ordered journal, so
 * the checks pin the sequence of writes as well as their values. Tests that look only at later
 * effects clear the journal once their preparation is done.
 */
#include "game/app/game_application.hpp"

#include "engine/backends/memory/MemoryDriver.hpp"
#include "engine/core/Layer.hpp"
#include "engine/core/Scene.hpp"
#include "game/app/launch_entry.hpp"
#include "game/state/game_state.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using engine::memory::MemoryDriver;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string hints_line(int value) {
    return "HINTS===" + std::to_string(value);
}
// The run of 44 equals signs is part of the text being compared: level_line(5) is "Get_Level", 44
// signs, then "5".
std::string level_line(int value) {
    return "Get_Level" + std::string(44, '=') + std::to_string(value);
}
std::string current_level_line(int value) {
    return "Current_Level_Int" + std::string(40, '=') + std::to_string(value);
}

class GameLaunch : public ::testing::Test {
protected:
    // HINTS, Level and Current_Level_Int live outside the fixture, so without this reset a value
    // loaded by one test would be visible in the next.
    void SetUp() override { reset_game_state_for_new_process(); }

    // What an earlier run left behind.
    void save_earlier_run(int hints, int level, int current_level) {
        driver.store.setBool(game_keys::isRunMoreThanOnce, true);
        driver.store.setInt(game_keys::HINTS, hints);
        driver.store.setInt(game_keys::Get_Level, level);
        driver.store.setInt(game_keys::Get_Current_Level, current_level);
        driver.store.flush();
        // Drops the entries made by the seeding above, so the journal afterwards holds just what
        // the launch itself does.
        driver.store.clearJournal();
    }

    // Needs a scene to be running, with an engine::Layer as its first child.
    [[nodiscard]] std::string running_screen_name() const {
        const auto* layer = dynamic_cast<const engine::Layer*>(driver.scene()->children().front());
        return std::string(layer->screenName());
    }

    // Declared before app, so it is built first and destroyed after the application.
    MemoryDriver driver;
    game_application app;
};

TEST_F(GameLaunch, FirstLaunchWritesTheDefaultsLoadsThemAndShowsTheTitleScreen) {
    EXPECT_TRUE(app.onLaunch());

    // The flag comes first, then the three numbers. A later launch journals a single flush, so one
    // of these two belongs to writing the defaults.
    EXPECT_THAT(driver.store.journal(),
                ElementsAre("setBool isRunMoreThanOnce 1", "setInt HINTS 3", "setInt Get_Level 0",
                            "setInt Get_Current_Level 1", "flush", "flush"));
    EXPECT_TRUE(driver.store.getBool(game_keys::isRunMoreThanOnce));
    EXPECT_EQ(HINTS, 3);
    EXPECT_EQ(Level, 0);
    EXPECT_EQ(Current_Level_Int, 1);
    EXPECT_THAT(driver.log.lines(), ElementsAre(hints_line(3), level_line(0), current_level_line(1)));
    ASSERT_NE(driver.engine().director().view(), nullptr);
    EXPECT_EQ(driver.engine().director().view()->name(), "My Game");
    EXPECT_EQ(running_screen_name(), "home");
}

TEST_F(GameLaunch, LaterLaunchRewritesNothingAndLoadsWhatWasSaved) {
    // The values 7, 5 and 4 all differ from the defaults 3, 0 and 1, so a launch that wrote or
    // loaded defaults here would fail.
    save_earlier_run(7, 5, 4);
    app.onLaunch();

    EXPECT_THAT(driver.store.journal(), ElementsAre("flush"));
    EXPECT_EQ(HINTS, 7);
    EXPECT_EQ(Level, 5);
    EXPECT_EQ(Current_Level_Int, 4);
    EXPECT_THAT(driver.log.lines(), ElementsAre(hints_line(7), level_line(5), current_level_line(4)));
}

TEST_F(GameLaunch, MissingNumbersAfterAnEarlierRunLoadAsZero) {
    // With the flag present no defaults are filled in, so a missing HINTS reads as 0 and not as 3.
    driver.store.setBool(game_keys::isRunMoreThanOnce, true);
    app.onLaunch();

    EXPECT_EQ(HINTS, 0);
    EXPECT_EQ(Level, 0);
    EXPECT_EQ(Current_Level_Int, 0);
    EXPECT_THAT(driver.log.lines(), ElementsAre(hints_line(0), level_line(0), current_level_line(0)));
}

TEST_F(GameLaunch, KeepsTheDrawingViewTheShellAlreadyGave) {
    // Has to be set before onLaunch, which otherwise supplies a view named "My Game".
    driver.engine().director().setView(std::make_unique<engine::DrawingView>("shell window"));
    app.onLaunch();
    EXPECT_EQ(driver.engine().director().view()->name(), "shell window");
}

TEST_F(GameLaunch, BackgroundAndForegroundPauseAndResumeTheSameSceneWithoutWritingKeys) {
    app.onLaunch();
    driver.advance(0.5);
    // Clears the launch's own writes, so the final empty-journal check covers just the pause and
    // the resume.
    driver.store.clearJournal();
    engine::Scene* shown = driver.scene();
    const engine::Director& director = driver.engine().director();
    const unsigned long long frames = director.frameCount();

    app.onBackground();
    driver.advance(1.0);
    EXPECT_FALSE(director.isAnimating());
    EXPECT_EQ(director.frameCount(), frames);
    EXPECT_THAT(driver.audio.calls(), ElementsAre("pause"));

    app.onForeground();
    driver.step();
    EXPECT_TRUE(director.isAnimating());
    // One step after resuming adds exactly one frame; the second spent in the background is not
    // caught up.
    EXPECT_EQ(director.frameCount(), frames + 1);
    EXPECT_THAT(driver.audio.calls(), ElementsAre("pause", "resume"));
    // Comparing pointers shows that the scene was kept and not rebuilt.
    EXPECT_EQ(driver.scene(), shown);
    EXPECT_THAT(driver.store.journal(), IsEmpty());
}

TEST_F(GameLaunch, HandsItsSurfaceAttributesToTheEngine) {
    // The attributes are held by the engine outside this fixture, so they are zeroed first; a
    // value left over from elsewhere cannot satisfy the check.
    engine::setSurfaceAttributes({0, 0, 0, 0, 0, 0});
    app.configureSurfaceAttributes();
    EXPECT_EQ(engine::surfaceAttributes(), (engine::SurfaceAttributes{8, 8, 8, 8, 24, 8}));
}

TEST(LaunchEntry, LogsOnceAndRegistersTheApplication) {
    MemoryDriver driver;
    launch_entry(nullptr, nullptr);

    auto* app = dynamic_cast<game_application*>(engine::Application::instance());
    // A non-stopping check, so the delete below is reached either way; deleting a null pointer
    // does nothing.
    EXPECT_NE(app, nullptr);
    EXPECT_THAT(driver.log.lines(), ElementsAre("D/main: launch_entry: creating game_application"));
    // In the game it lives for the rest of the process; a test process runs many launches.
    delete app;
}

} // namespace
