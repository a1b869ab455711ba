/*
 * Runs levels in simulated time to pin the one-second countdown, the time-out it ends in and the
 * effect of a pause. The tests stop one frame short of a tick, check that nothing has changed,
 * then step once, so a tick that is a frame off fails. Time_Count holds the seconds left and
 * Show_time is the scheduled tick.
 */
#include "engine/core/Label.hpp"
#include "play_test_support.hpp"

#include <optional>

namespace {

using namespace play_test;

class Countdown : public LevelPlay {};

TEST_F(Countdown, TheLastSecondEndsTheGameWithThePulsingTimeOutText) {
    // Level 10 has the shortest time, 35 s.
    level_layer& l = open_and_start(10);
    EXPECT_EQ(l.Time_Label->string(), "00 : 00");
    for (int i = 1; i <= 3; ++i) {
        find(l, i);
    }

    driver.advance(1.0);
    EXPECT_EQ(l.Time_Count, 34);
    EXPECT_EQ(l.Time_Label->string(), "00   34");

    // One frame short of 35 s since the start of play, 34 ticks have run and one second is left.
    driver.advance(34.0 - One_Frame);
    EXPECT_EQ(l.Time_Count, 1);
    EXPECT_EQ(l.Time_Label->string(), "00   01");
    EXPECT_FALSE(l.isGamePause);

    driver.step();
    EXPECT_EQ(l.Time_Count, 0);
    EXPECT_EQ(l.Time_Label->string(), "01:00");
    EXPECT_TRUE(l.isGamePause);
    EXPECT_FALSE(l.isScheduled("Show_time"));
    EXPECT_FALSE(l.Hint_Item->isEnabled());
    EXPECT_EQ(l.Pause_Panel->imageFile(), "game_over_screen.png");
    EXPECT_EQ(l.Restart_Button->position(), placed(l, 512, 430));
    EXPECT_TRUE(l.Game_Over_Text->isVisible());
    EXPECT_EQ(Is_Level_10_Score, 0);
    // The label keeps the score reached, and the finds stay counted.
    EXPECT_EQ(l.Score_Label->string(), "30");
    EXPECT_EQ(counter, 3);

    // The pulse goes to the plain scales 1.1 and 1.2, without end.
    driver.advance(1.1);
    EXPECT_FLOAT_EQ(l.Time_Label->scaleX(), 1.1f);
    // The 0.01 s wait ends between two frames, so the big step ends within a frame of 2.31 s.
    driver.advance(1.2);
    EXPECT_NEAR(l.Time_Label->scaleY(), 1.2f, 0.01f);
    EXPECT_EQ(l.Time_Label->numberOfRunningActions(), 1U);
    EXPECT_EQ(l.Time_Label->string(), "01:00");
}

TEST_F(Countdown, ResumeGoesOnFromTheSecondsLeftAndTicksAFullSecondLater) {
    const level_layer& l = open_and_start(1);
    // Five whole ticks fall within 5.5 s, so 60 goes down to 55 with half of the sixth second used
    // up.
    driver.advance(5.5);
    ASSERT_EQ(l.Time_Count, 55);

    pause(l);
    driver.advance(3.0);
    EXPECT_EQ(l.Time_Count, 55);

    // Resuming starts the tick's interval afresh, so the next tick is a full second away, not half
    // of one.
    tap_node(l.Resume_Button);
    driver.advance(1.0 - One_Frame);
    EXPECT_EQ(l.Time_Count, 55) << "the half second before the pause does not count";
    driver.step();
    EXPECT_EQ(l.Time_Count, 54);
    EXPECT_EQ(l.Time_Label->string(), "00   54");
}

TEST_F(Countdown, EachLevelCountsItsOwnTimeLimitDown) {
    struct Case {
        int level;
        const char* first_tick;
        double time_out_after_start;
    };
    for (const Case c : {Case{1, "00   59", 60}, Case{6, "00   54", 55}, Case{7, "00   49", 50},
                         Case{8, "00   44", 45}, Case{9, "00   39", 40}, Case{10, "00   34", 35}}) {
        SCOPED_TRACE(c.level);
        const level_layer& l = open_and_start(c.level);

        driver.advance(1.0);
        EXPECT_EQ(l.Time_Label->string(), c.first_tick);
        driver.advance(c.time_out_after_start - 1.0 - One_Frame);
        EXPECT_FALSE(l.isGamePause);
        driver.step();
        EXPECT_TRUE(l.isGamePause);
        EXPECT_EQ(l.Time_Label->string(), "01:00");
    }
}

TEST_F(Countdown, ATimeOutUnderAPauseOfTheFirstSecondComesAgainAfterItsResume) {
    level_layer& l = open(10);
    // Paused before play has started, so the start still sets the countdown going and it runs out
    // under the pause.
    pause(l);
    driver.advance(Start_Of_Play + 35.0);
    ASSERT_EQ(l.Pause_Panel->imageFile(), "game_over_screen.png");
    EXPECT_EQ(l.Resume_Button->position(), placed(l, 510, 418)) << "left where the pause panel put it";
    // The time-out puts Restart_Button close to Resume_Button, so the tap needs a point that
    // belongs to Resume_Button alone.
    const std::optional<engine::Vec2> p = point_in_only(l.Resume_Button, {l.Home_Button, l.Restart_Button});
    ASSERT_TRUE(p.has_value());

    driver.tap(*p);
    EXPECT_FALSE(l.isGamePause);
    EXPECT_TRUE(l.isScheduled("Show_time"));
    // A score other than 0 lets the last check show that the second time-out resets it again.
    Is_Level_10_Score = 20;

    // The tick finds no second left: no countdown text, the whole time-out again.
    driver.advance(1.0);
    EXPECT_EQ(l.Time_Count, 0);
    EXPECT_EQ(l.Time_Label->string(), "01:00");
    EXPECT_TRUE(l.isGamePause);
    EXPECT_FALSE(l.isScheduled("Show_time"));
    // The first pulse repeats without end and is not stopped, so the second runs beside it.
    EXPECT_EQ(l.Time_Label->numberOfRunningActions(), 2U) << "a second pulse";
    EXPECT_EQ(l.Restart_Button->position(), placed(l, 512, 430));
    EXPECT_EQ(Is_Level_10_Score, 0);
}

} // namespace
