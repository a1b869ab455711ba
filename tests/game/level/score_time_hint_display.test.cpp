/*
 * Builds level 1 without running it and checks where the score, time and hint displays stand, how
 * they are scaled and what they say at first. Positions and scales come from the ratio of the
 * visible frame to the 1024 x 768 design frame, so one test repeats the build on three frame
 * sizes.
 */
#include "game/level/score_time_hint_display.hpp"

#include "engine/core/Label.hpp"
#include "engine/core/Sprite.hpp"
#include "level_test_support.hpp"

#include <string>

namespace {

using engine::memory::MemoryDriver;
using level_test::layer_of;

class ScoreTimeHintDisplay : public ::testing::Test {
protected:
    // No application is launched in these tests; only the game's globals are put back to their
    // first state.
    void SetUp() override { reset_game_state_for_new_process(); }
};

TEST_F(ScoreTimeHintDisplay, ValuesFollowTheRatiosAndTheHintCountKeepsItsSize) {
    struct Case {
        engine::Size visible;
        engine::Vec2 score_at;
        float score_scale_x;
        float score_scale_y;
        engine::Vec2 hint_at;
    };
    // The last frame has uneven ratios, 1280 / 1024 = 1.25 and 720 / 768 = 0.9375, so swapped axes
    // would show: 134 * 1.25 = 167.5 and 637 * 0.9375 = 597.1875.
    const Case cases[] = {
        {{1024, 768}, {134, 637}, 1.0f, 1.0f, {942, 44}},
        {{2048, 1536}, {268, 1274}, 2.0f, 2.0f, {1884, 88}},
        {{1280, 720}, {167.5f, 597.1875f}, 1.25f, 0.9375f, {1177.5f, 41.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.visible.width)));
        // Made before the scene and anew for each case, because the layer takes its ratios from
        // this driver's frame.
        MemoryDriver driver(c.visible);
        const level_layer& l = *layer_of(level1::createScene());

        EXPECT_EQ(l.Score_Label->position(), c.score_at);
        EXPECT_FLOAT_EQ(l.Score_Label->scaleX(), c.score_scale_x);
        EXPECT_FLOAT_EQ(l.Score_Label->scaleY(), c.score_scale_y);
        EXPECT_EQ(l.Hint_Label->position(), c.hint_at);
        // The hint count moves with the ratios but is not stretched by them, unlike the score
        // value.
        EXPECT_EQ(l.Hint_Label->scaleX(), 1.0f);
        EXPECT_EQ(l.Hint_Label->scaleY(), 1.0f);
    }
}

TEST_F(ScoreTimeHintDisplay, ShowsItsStartTextsBeforeAnyPlay) {
    MemoryDriver driver;
    // The scene is never handed to the director, so no frame has run and the hint count still
    // reads "00" rather than the hints left.
    const level_layer& l = *layer_of(level1::createScene());
    struct Case {
        const engine::Label* label;
        const char* text;
        const char* font;
        float size;
        engine::Color3B colour;
    };
    const Case cases[] = {
        {l.Score_Title_Label, "SCORE : ", "fonts/Dreamwalker.otf", 30, engine::colors::black},
        {l.Time_Title_Label, "TIME : ", "fonts/Dreamwalker.otf", 30, engine::colors::black},
        {l.Score_Label, "00", "fonts/Marker Felt.ttf", 30, engine::colors::black},
        {l.Time_Label, "00 : 00", "fonts/Marker Felt.ttf", 30, engine::colors::black},
        {l.Hint_Label, "00", "fonts/arial.ttf", 31, engine::colors::green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.label->string(), c.text);
        EXPECT_EQ(c.label->fontFile(), c.font);
        EXPECT_EQ(c.label->fontSize(), c.size);
        EXPECT_EQ(c.label->color(), c.colour);
        EXPECT_TRUE(c.label->isVisible());
    }
    // The colons are not in x order: the second stands over the middle of the time value.
    EXPECT_EQ(l.Colon_Sprite[1]->position(), (engine::Vec2{269, 638}));
    EXPECT_EQ(l.Colon_Sprite[2]->position(), (engine::Vec2{224, 637}));
}

} // namespace
