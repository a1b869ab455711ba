/*
 * Pins down the in-memory services that other tests can read results from: images and text with
 * computed sizes, a key and value store, recorders for audio, ads and logs, and a renderer that
 * notes its draws. Each test makes a fresh object, calls it as the engine would and then compares
 * the recorded state. Order matters throughout, since loads, store writes and service calls are
 * listed in the sequence they were made.
 */
#include "engine/backends/memory/MemoryServices.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace engine::memory;
using ::testing::ElementsAre;

TEST(MemoryResources, GivesGeneratedSizesAndFailsOnlyForMissingNames) {
    MemoryResources provider;
    provider.setImageSize("wide.png", 300, 20);
    provider.markMissing("gone.png");

    const auto wide = provider.loadImage("wide.png");
    const auto plain = provider.loadImage("plain.png");
    const auto gone = provider.loadImage("gone.png");
    const engine::ImageData placeholder = provider.placeholder();

    ASSERT_TRUE(wide && plain);
    EXPECT_EQ(wide->width, 300);
    EXPECT_EQ(wide->height, 20);
    // Four bytes a pixel: 300 x 20 x 4 = 24,000.
    EXPECT_EQ(provider.heldBytes(wide->handle), 300u * 20u * 4u);
    EXPECT_EQ(plain->width, 100);
    EXPECT_EQ(plain->height, 100);
    EXPECT_FALSE(gone.has_value());
    EXPECT_EQ(placeholder.width, engine::kPlaceholderSize);
    EXPECT_EQ(placeholder.height, engine::kPlaceholderSize);
    // The failed load is listed as well, while asking for the placeholder is not.
    EXPECT_THAT(provider.loaded(), ElementsAre("wide.png", "plain.png", "gone.png"));

    // The wide image, the plain one and the placeholder; the missing image made no texture.
    EXPECT_EQ(provider.liveTextures(), 3u);
    provider.release(wide->handle);
    // A second release of the same handle must change nothing, so the count below is 2 and not 1.
    provider.release(wide->handle);
    EXPECT_EQ(provider.liveTextures(), 2u);
    EXPECT_EQ(provider.heldBytes(wide->handle), 0u);
}

TEST(MemoryResources, TextSizeGrowsWithCharactersAndFontSize) {
    MemoryResources provider;

    // The sizes fit half the font size for each character and one and a quarter of it for the
    // height, rounded up: 2 x 15 = 30 wide, and 37.5 becomes 38 high.
    EXPECT_EQ(MemoryResources::textSize(30, "60"), (engine::Size{30, 38}));
    // Characters, not bytes.
    EXPECT_EQ(MemoryResources::textSize(10, "\xc3\xa9t\xc3\xa9"), (engine::Size{15, 13}));
    // Empty text has no width but keeps the height of a line.
    EXPECT_EQ(MemoryResources::textSize(10, ""), (engine::Size{0, 13}));

    const auto rendered = provider.renderText("fonts/arial.ttf", 30, "60");
    ASSERT_TRUE(rendered.has_value());
    EXPECT_EQ(rendered->width, 30);
    EXPECT_EQ(rendered->height, 38);
    provider.markMissing("fonts/arial.ttf");
    EXPECT_FALSE(provider.renderText("fonts/arial.ttf", 30, "60").has_value());
    // The refused render is not counted, and marking the font missing worked although it had
    // rendered before.
    EXPECT_EQ(provider.textRenders(), 1u);
}

TEST(MemoryResources, TextFilesAreOnlyThoseSet) {
    MemoryResources provider;
    provider.setText("fx.plist", "life = 2\n");

    EXPECT_EQ(provider.readText("fx.plist"), "life = 2\n");
    EXPECT_FALSE(provider.readText("other.plist").has_value());
}

TEST(MemoryStore, JournalsWritesAndKeepsWhatWasFlushed) {
    MemoryStore store;
    // Unset keys read as false and 0, so contains is what tells an unset key from a stored zero.
    EXPECT_FALSE(store.getBool("isRunMoreThanOnce"));
    EXPECT_EQ(store.getInt("HINTS"), 0);
    EXPECT_FALSE(store.contains("HINTS"));

    store.setBool("isRunMoreThanOnce", true);
    store.setInt("HINTS", 3);
    store.flush();
    // Written after the flush, so the current value becomes 2 while the flushed copy still holds
    // 3.
    store.setInt("HINTS", 2);

    EXPECT_TRUE(store.getBool("isRunMoreThanOnce"));
    EXPECT_EQ(store.getInt("HINTS"), 2);
    EXPECT_TRUE(store.contains("HINTS"));
    // Reads leave no entry, a bool is written as 1, and the flush has its own place among the
    // writes.
    EXPECT_THAT(store.journal(),
                ElementsAre("setBool isRunMoreThanOnce 1", "setInt HINTS 3", "flush", "setInt HINTS 2"));
    EXPECT_EQ(store.flushed().at("HINTS"), 3);
    store.clearJournal();
    EXPECT_TRUE(store.journal().empty());
}

TEST(RecordingServices, WriteEachCallAsOneLine) {
    RecordingAudio audio;
    audio.playEffect("Button.mp3");
    audio.setBackgroundMusicVolume(0.0f);
    audio.setBackgroundMusicVolume(1.0f);
    audio.stopAllEffects();
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    EXPECT_THAT(audio.calls(),
                ElementsAre("play Button.mp3", "volume 0.0", "volume 1.0", "stopAll", "pause", "resume"));

    RecordingAds ads;
    ads.showBanner(1);
    ads.hideBanner();
    // Passing 1 is recorded differently from passing nothing, so the two calls can be told apart.
    ads.hideBanner(1);
    ads.showFullScreenAd();
    EXPECT_THAT(ads.calls(), ElementsAre("showBanner 1", "hideBanner", "hideBanner 1", "showFullScreenAd"));

    CapturingLog log;
    log.gameLine("HINTS 3");
    log.androidLine(engine::LogPriority::Debug, "main", "launch");
    log.androidLine(engine::LogPriority::Error, "main", "failed");
    // Diagnostics go to a list of their own, while game and Android lines share one in call order.
    log.diagnostic("missing or unreadable image: a.png");
    EXPECT_THAT(log.lines(), ElementsAre("HINTS 3", "D/main: launch", "E/main: failed"));
    EXPECT_THAT(log.diagnostics(), ElementsAre("missing or unreadable image: a.png"));
}

TEST(RecordingRenderer, RecordsWhereEachDrawLandsAndStartsAfreshEachFrame) {
    RecordingRenderer renderer;
    renderer.beginFrame();
    // The transform doubles and then shifts by 5, so corner (0, 0) lands on (5, 5) and (10, 20) on
    // (25, 45). Bounds hold two corners, not a corner and a size.
    renderer.drawImage(7, {10, 20}, engine::Affine{2, 0, 0, 2, 5, 5}, {1, 2, 3, 4});
    // A size of 8 around (50, 50) reaches 4 each way, giving 46 to 54; the 45 does not widen the
    // bounds.
    renderer.drawParticle(0, {50, 50}, 8, 45, {9, 9, 9, 9}, true);
    renderer.fillRect({0, 0, 10, 10}, {0, 0, 0, 128});

    ASSERT_EQ(renderer.draws().size(), 3u);
    EXPECT_EQ(renderer.draws()[0].texture, 7u);
    EXPECT_EQ(renderer.draws()[0].bounds, (engine::Rect{5, 5, 25, 45}));
    EXPECT_EQ(renderer.draws()[0].color, (engine::Color4B{1, 2, 3, 4}));
    EXPECT_TRUE(renderer.draws()[1].particle);
    EXPECT_EQ(renderer.draws()[1].bounds, (engine::Rect{46, 46, 54, 54}));
    EXPECT_EQ(renderer.draws()[2].bounds, (engine::Rect{0, 0, 10, 10}));

    renderer.beginFrame();
    EXPECT_TRUE(renderer.draws().empty());
}

} // namespace
