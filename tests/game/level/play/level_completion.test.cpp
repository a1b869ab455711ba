#include "play_test_support.hpp"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace {

using namespace play_test;
using ::testing::ElementsAre;

class LevelCompletion : public LevelPlay {
protected:
    // Plays the level to its completion panel and returns what the store was told meanwhile.
    std::vector<std::string> complete(int level) {
        forget_records();
        const level_layer& l = open_and_start(level);
        find_all(l);
        driver.advance(Completion_Delay);
        EXPECT_EQ(l.Pause_Panel->imageFile(), "lavel_complete_panal.png");
        return driver.store.journal();
    }
};

TEST_F(LevelCompletion, LevelsThreeToNineInOrderOpenTheNextLevelOneByOneAndSaveIt) {
    ASSERT_EQ(Level, 0);
    ASSERT_EQ(Current_Level_Int, 1);
    for (int level = 3; level <= 9; ++level) {
        SCOPED_TRACE(level);
        const std::string new_level = std::to_string(level);
        const std::string new_current = std::to_string(level - 1);

        EXPECT_THAT(complete(level),
                    ElementsAre("setInt GET_LEVEL_NO 2", "setInt Get_Level " + new_level, "flush",
                                "setInt Get_Current_Level " + new_current, "flush"));
        EXPECT_EQ(Level, level);
        EXPECT_EQ(Current_Level_Int, level - 1);
        EXPECT_EQ(driver.store.flushed().at(game_keys::Get_Level), level);
        EXPECT_EQ(driver.store.flushed().at(game_keys::Get_Current_Level), level - 1);
        EXPECT_EQ(lines_equal(new_level), 1);
        EXPECT_EQ(lines_equal("Current_Level_Int==================" + new_current), 1);
    }
}

TEST_F(LevelCompletion, ACompletionOutOfOrderOrRepeatedChangesNothing) {
    EXPECT_THAT(complete(4), ElementsAre("setInt GET_LEVEL_NO 2"));
    EXPECT_EQ(Level, 0);
    EXPECT_EQ(Current_Level_Int, 1);

    complete(3);
    ASSERT_EQ(Level, 3);

    EXPECT_THAT(complete(3), ElementsAre("setInt GET_LEVEL_NO 2"));
    EXPECT_THAT(complete(5), ElementsAre("setInt GET_LEVEL_NO 2"));
    EXPECT_EQ(Level, 3);
    EXPECT_EQ(Current_Level_Int, 2);
}

TEST_F(LevelCompletion, LevelsOneTwoAndTenHaveNoUnlockStep) {
    struct Case {
        int level;
        int chain;
    };
    // Each at the place of the chain where a step of its number would run.
    for (const Case c : {Case{1, -1}, Case{2, 0}, Case{10, 8}}) {
        SCOPED_TRACE(c.level);
        Level = c.chain + 1;
        Current_Level_Int = c.chain;

        EXPECT_THAT(complete(c.level), ElementsAre("setInt GET_LEVEL_NO 2"));
        EXPECT_EQ(Level, c.chain + 1);
        EXPECT_EQ(Current_Level_Int, c.chain);
    }
}

} // namespace
