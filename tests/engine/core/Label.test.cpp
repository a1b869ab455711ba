/*
 * Checks labels against the in-memory driver: the size they take from their text, when they render
 * anew, the colour they draw in and what a missing font leaves. The fixture gives each test its
 * own MemoryDriver, whose resources, renderer and log are read afterwards to see what the labels
 * did. Tests that need frames put the label in a scene, run it and call driver.step().
 */
#include "engine/core/Label.hpp"

#include "engine/backends/memory/MemoryDriver.hpp"
#include "engine/core/Scene.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::Label;
using engine::memory::MemoryDriver;
using engine::memory::MemoryResources;
using ::testing::ElementsAre;

constexpr const char* kFont = "fonts/arial.ttf";
constexpr float kFontSize = 30.0f;

class LabelTest : public ::testing::Test {
protected:
    MemoryDriver driver;
};

TEST_F(LabelTest, ContentSizeIsTheRenderedTextAndFollowsNewText) {
    Label* label = Label::createWithTTF("00", kFont, kFontSize);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->contentSize(), MemoryResources::textSize(kFontSize, "00"));

    label->setString("-15");
    EXPECT_EQ(label->string(), "-15");
    EXPECT_EQ(label->contentSize(), MemoryResources::textSize(kFontSize, "-15"));
}

TEST_F(LabelTest, WritingTheSameTextEveryFrameRendersNothingNew) {
    engine::Scene* scene = engine::Scene::create();
    Label* hint = Label::createWithTTF("3", kFont, kFontSize);
    scene->addChild(hint);
    driver.engine().director().runWithScene(scene);
    driver.step();
    // Counted after the first step, so the render the label needs anyway stays out of the
    // comparison.
    const std::size_t renders = driver.resources.textRenders();
    const std::size_t textures = driver.resources.liveTextures();

    for (int frame = 0; frame < 120; ++frame) {
        hint->setString("3");
        driver.step();
    }

    EXPECT_EQ(driver.resources.textRenders(), renders);
    EXPECT_EQ(driver.resources.liveTextures(), textures);
}

TEST_F(LabelTest, DrawsInTheNodeColour) {
    // The recording renderer has to be in place before the step whose draws are read.
    driver.engine().setRenderer(&driver.renderer);
    engine::Scene* scene = engine::Scene::create();
    Label* label = Label::createWithTTF("Score", kFont, kFontSize);
    label->setColor(engine::colors::yellow);
    scene->addChild(label);
    driver.engine().director().runWithScene(scene);

    driver.step();

    // ASSERT, because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(driver.renderer.draws().size(), 1u);
    EXPECT_EQ(driver.renderer.draws().front().color, (engine::Color4B{255, 255, 0, 255}));
}

TEST_F(LabelTest, MissingFontShowsThePlaceholderAndIsReportedOnce) {
    driver.resources.markMissing(kFont);

    // The font is wanted three times here, by two create calls and one new text, against a single
    // diagnostic below.
    Label* score = Label::createWithTTF("00", kFont, kFontSize);
    Label* time = Label::createWithTTF("60", kFont, kFontSize);
    time->setString("59");

    for (const Label* label : {score, time}) {
        EXPECT_EQ(label->contentSize(), (engine::Size{engine::kPlaceholderSize, engine::kPlaceholderSize}));
    }
    EXPECT_THAT(driver.log.diagnostics(), ElementsAre("missing or unreadable font: fonts/arial.ttf"));
}

} // namespace
