/*
 * Checks how the resource cache shares, keeps, evicts and reports pictures, rendered texts and
 * particle definitions. The fixture puts a cache with room for three idle default pictures on top
 * of a fake provider and a capturing log. Tests acquire and release references through the cache,
 * then read the effect from the provider's load counts and live textures, the cache's idle bytes
 * and the logged diagnostics. A picture counts against the budget only while nobody holds it, so
 * most tests depend on the order in which references are taken and given back.
 */
#include "engine/core/ResourceCache.hpp"

#include "engine/backends/memory/MemoryServices.hpp"
#include "tests/support/CaseName.hpp"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::ImageRef;
using engine::ResourceCache;
using engine::memory::CapturingLog;
using engine::memory::MemoryResources;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The fake's default picture is 100 x 100 at four bytes a pixel.
constexpr std::size_t kPictureBytes = 100u * 100u * 4u;
// The budget is 3 x 40,000 = 120,000 bytes, so a fourth idle default picture pushes one out.
constexpr std::size_t kThreePictures = 3 * kPictureBytes;

class ResourceCacheTest : public ::testing::Test {
protected:
    // Counts how often the provider was asked for this name, particle files included. A result of
    // 1 after several requests means the later ones were served from the cache.
    [[nodiscard]] long loads(const std::string& name) const {
        return std::count(provider.loaded().begin(), provider.loaded().end(), name);
    }

    MemoryResources provider;
    CapturingLog log;
    // Declared last, so it is destroyed first, while the provider and the log it was built on
    // still exist. It is held by pointer so that a test can destroy it early and then look at the
    // provider.
    std::unique_ptr<ResourceCache> cache = std::make_unique<ResourceCache>(provider, log, kThreePictures);
};

// The record of failed names has to outlive the cached placeholder: trim drops the entry and the
// third request tries the file again, yet the log still holds a single line. The placeholder is a
// real texture with a handle other than 0, so callers can draw it like any picture.
TEST_F(ResourceCacheTest, MissingImageGivesThePlaceholderAndOneLineNamingItHoweverOftenAsked) {
    provider.markMissing("level1bg.png");

    const ImageRef first = cache->acquireImage("level1bg.png");
    const ImageRef second = cache->acquireImage("level1bg.png");
    cache->release(first);
    cache->release(second);
    // Even once its placeholder has been dropped and the file is tried again.
    cache->trim();
    const ImageRef third = cache->acquireImage("level1bg.png");

    for (const ImageRef& ref : {first, second, third}) {
        EXPECT_TRUE(ref.placeholder);
        EXPECT_NE(ref.handle, 0u);
        EXPECT_EQ(ref.width, engine::kPlaceholderSize);
        EXPECT_EQ(ref.height, engine::kPlaceholderSize);
    }
    EXPECT_THAT(log.diagnostics(), ElementsAre("missing or unreadable image: level1bg.png"));
    EXPECT_THAT(cache->failedNames(), ElementsAre("level1bg.png"));
    // Diagnostics are kept apart from ordinary log lines, and a failure must not show up among the
    // latter.
    EXPECT_THAT(log.lines(), IsEmpty());
}

// The two texts are separate requests, but the failure belongs to the font, so the second one adds
// no line.
TEST_F(ResourceCacheTest, MissingFontIsReportedOnceForAllItsTexts) {
    provider.markMissing("fonts/arial.ttf");

    const ImageRef score = cache->acquireText("fonts/arial.ttf", 30.0f, "00");
    const ImageRef time = cache->acquireText("fonts/arial.ttf", 30.0f, "60");

    EXPECT_TRUE(score.placeholder);
    EXPECT_TRUE(time.placeholder);
    EXPECT_EQ(score.width, engine::kPlaceholderSize);
    EXPECT_THAT(log.diagnostics(), ElementsAre("missing or unreadable font: fonts/arial.ttf"));
}

TEST_F(ResourceCacheTest, AfterReportingStopsFailuresAreRecordedButNotLogged) {
    // The particle file needs no such mark: no text was ever set for it, which already makes it
    // missing.
    provider.markMissing("level1bg.png");
    provider.markMissing("fonts/arial.ttf");
    cache->stopReportingFailures();

    const ImageRef picture = cache->acquireImage("level1bg.png");
    const ImageRef text = cache->acquireText("fonts/arial.ttf", 30.0f, "00");
    (void)cache->particleDefinition("level1bg.plist");

    EXPECT_TRUE(picture.placeholder);
    EXPECT_TRUE(text.placeholder);
    EXPECT_THAT(log.diagnostics(), IsEmpty());
    // The names come back in alphabetical order, not in the order of the requests, which began
    // with the picture.
    EXPECT_THAT(cache->failedNames(), ElementsAre("fonts/arial.ttf", "level1bg.plist", "level1bg.png"));
}

TEST_F(ResourceCacheTest, PictureIsDecodedOnceAndSharedWhileShown) {
    provider.setImageSize("hint.png", 80, 40);

    const ImageRef a = cache->acquireImage("hint.png");
    const ImageRef b = cache->acquireImage("hint.png");

    EXPECT_EQ(a.handle, b.handle);
    EXPECT_EQ(a.width, 80);
    EXPECT_EQ(a.height, 40);
    EXPECT_FALSE(a.placeholder);
    // Both requests gave the same handle, so one load and one live texture serve two holders.
    EXPECT_EQ(loads("hint.png"), 1);
    EXPECT_EQ(provider.liveTextures(), 1u);
}

TEST_F(ResourceCacheTest, TextIsKeyedByFontSizeAndText) {
    const ImageRef a = cache->acquireText("fonts/arial.ttf", 30.0f, "10");
    const ImageRef same = cache->acquireText("fonts/arial.ttf", 30.0f, "10");
    const ImageRef otherText = cache->acquireText("fonts/arial.ttf", 30.0f, "100");
    const ImageRef otherSize = cache->acquireText("fonts/arial.ttf", 31.0f, "10");
    const ImageRef otherFont = cache->acquireText("fonts/other.ttf", 30.0f, "10");

    EXPECT_EQ(a.handle, same.handle);
    // Five requests give four renders, because only the second repeats font, size and text alike.
    EXPECT_EQ(provider.textRenders(), 4u);
    EXPECT_NE(a.handle, otherText.handle);
    EXPECT_NE(a.handle, otherSize.handle);
    EXPECT_NE(a.handle, otherFont.handle);
}

TEST_F(ResourceCacheTest, PictureNobodyShowsStaysCachedForTheNextVisit) {
    cache->release(cache->acquireImage("home.png"));
    const ImageRef again = cache->acquireImage("home.png");

    EXPECT_EQ(loads("home.png"), 1);
    EXPECT_NE(again.handle, 0u);
}

// After six pictures d, e and f are left. Using d again makes the order e, f, d, so adding g
// pushes out e and leaves f, d, g.
TEST_F(ResourceCacheTest, IdlePicturesStayUnderTheBudgetLeastRecentlyUsedGoingFirst) {
    const std::vector<std::string> names{"a.png", "b.png", "c.png", "d.png", "e.png", "f.png"};
    for (const std::string& name : names) {
        cache->release(cache->acquireImage(name));
        EXPECT_LE(cache->idleBytes(), kThreePictures);
    }
    EXPECT_EQ(provider.liveTextures(), 3u);

    // "d" was used least recently of those kept: using it again makes "e" the oldest.
    cache->release(cache->acquireImage("d.png"));
    cache->release(cache->acquireImage("g.png"));

    for (const std::string kept : {"d.png", "f.png", "g.png"}) {
        cache->release(cache->acquireImage(kept));
        EXPECT_EQ(loads(kept), 1) << kept;
    }
    // Asked for last, because loading it again evicts one of the three that the loop has just
    // checked.
    cache->release(cache->acquireImage("e.png"));
    EXPECT_EQ(loads("e.png"), 2);
}

TEST_F(ResourceCacheTest, PicturesInUseAreNeverEvictedEvenOverTheBudget) {
    std::vector<ImageRef> shown;
    for (const std::string name : {"1.png", "2.png", "3.png", "4.png", "5.png"}) {
        shown.push_back(cache->acquireImage(name));
    }
    EXPECT_EQ(provider.liveTextures(), 5u);
    // Five held pictures take 200,000 bytes, more than the budget, but held bytes are not counted
    // as idle.
    EXPECT_EQ(cache->idleBytes(), 0u);

    // Once given back, the oldest go until the rest fit.
    for (const ImageRef& ref : shown) {
        cache->release(ref);
    }
    // The fourth release brings the idle bytes to 160,000 and the fifth does so again; one picture
    // goes each time, which leaves 120,000.
    EXPECT_EQ(cache->idleBytes(), kThreePictures);
    EXPECT_EQ(provider.liveTextures(), 3u);
}

TEST_F(ResourceCacheTest, MemoryStaysFlatAcrossManySceneChanges) {
    // Each visit uses four names of its own, 160,000 bytes, so nothing is shared between visits
    // and every one of them goes over the budget once released.
    for (int visit = 0; visit < 50; ++visit) {
        std::vector<ImageRef> scene;
        for (int picture = 0; picture < 4; ++picture) {
            scene.push_back(
                cache->acquireImage("scene" + std::to_string(visit) + "_" + std::to_string(picture)));
        }
        for (const ImageRef& ref : scene) {
            cache->release(ref);
        }
        EXPECT_LE(cache->idleBytes(), kThreePictures);
        EXPECT_LE(provider.liveTextures(), 3u);
    }
}

TEST_F(ResourceCacheTest, BudgetCountsWhatAPictureHoldsNotItsSize) {
    for (const std::string decoded : {"a.png", "b.png", "c.png"}) {
        cache->release(cache->acquireImage(decoded));
    }
    // Panels built into a scene but never drawn: known by their headers only, holding nothing.
    const std::vector<std::string> panels{"p1.png", "p2.png", "p3.png", "p4.png", "p5.png"};
    for (const std::string& panel : panels) {
        provider.markUndecoded(panel);
        cache->release(cache->acquireImage(panel));
    }
    // Three decoded pictures fill the budget exactly, and the five panels add 0 bytes, so all
    // eight textures may stay.
    EXPECT_EQ(cache->idleBytes(), kThreePictures);
    EXPECT_EQ(provider.liveTextures(), 8u);

    // A picture decoded while shown counts its pixels once it goes idle: the oldest decoded one makes room.
    provider.markUndecoded("d.png");
    const ImageRef drawn = cache->acquireImage("d.png");
    // The bytes must be read after this point. If the 0 bytes known at acquire were kept, d would
    // go idle for free and a would not have to leave.
    provider.decode(drawn.handle);
    cache->release(drawn);
    EXPECT_EQ(cache->idleBytes(), kThreePictures);

    // Evicting a frees the 40,000 bytes that d needs, so b, c and the panels stay.
    for (const std::string kept : {"b.png", "c.png", "d.png", "p1.png", "p5.png"}) {
        cache->release(cache->acquireImage(kept));
        EXPECT_EQ(loads(kept), 1) << kept;
    }
    cache->release(cache->acquireImage("a.png"));
    EXPECT_EQ(loads("a.png"), 2);
}

TEST_F(ResourceCacheTest, TrimDropsOnlyWhatNobodyShows) {
    const ImageRef shown = cache->acquireImage("shown.png");
    cache->release(cache->acquireImage("idle.png"));

    cache->trim();

    EXPECT_EQ(cache->entryCount(), 1u);
    EXPECT_EQ(provider.liveTextures(), 1u);
    // The same handle shows that the held entry survived the trim and was not loaded anew.
    EXPECT_EQ(cache->acquireImage("shown.png").handle, shown.handle);
}

// Both references hold one picture. After a is released, b still keeps the texture through the
// first trim. The second release of b finds nothing left to give back and must leave the picture
// idle, so that the last trim can free it.
TEST_F(ResourceCacheTest, ReleasingTwiceOrAStrangeReferenceChangesNothing) {
    const ImageRef a = cache->acquireImage("a.png");
    const ImageRef b = cache->acquireImage("a.png");
    cache->release(a);
    cache->release(ImageRef{});
    cache->release(ImageRef{0, 0, 0, false, 12345});

    cache->trim();
    EXPECT_EQ(provider.liveTextures(), 1u);
    cache->release(b);
    cache->release(b);
    cache->trim();
    EXPECT_EQ(provider.liveTextures(), 0u);
}

// Covers a held picture, an idle one and a placeholder: destruction frees them whether or not
// their holders gave them back.
TEST_F(ResourceCacheTest, DestroyingTheCacheFreesEveryPicture) {
    [[maybe_unused]] const ImageRef shown = cache->acquireImage("shown.png");
    cache->release(cache->acquireImage("idle.png"));
    provider.markMissing("gone.png");
    [[maybe_unused]] const ImageRef placeholder = cache->acquireImage("gone.png");

    cache.reset();

    EXPECT_EQ(provider.liveTextures(), 0u);
}

struct ParticleFileCase {
    const char* name;
    // Without a value the provider gets no text, so the file is missing, which is reported
    // differently from a file with bad content.
    std::optional<std::string> content;
    bool placeholder;
    // The complete expected log; an empty list means that nothing may be reported.
    std::vector<std::string> diagnostics;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const ParticleFileCase& c, std::ostream* out) {
    *out << c.name;
}

// TestWithParam would bring in the Test base a second time next to the fixture's own, so only the
// parameter interface is added.
class ResourceCacheParticles : public ResourceCacheTest,
                               public ::testing::WithParamInterface<ParticleFileCase> {};

TEST_P(ResourceCacheParticles, DefinitionIsReadOnceAndABadOneIsReplacedAndReportedOnce) {
    const ParticleFileCase& c = GetParam();
    if (c.content) {
        provider.setText("hint_particle.plist", *c.content);
    }

    // Taken as a copy on purpose: two references could name the same cached object, and comparing
    // it with itself would prove nothing.
    const engine::ParticleDefinition first = cache->particleDefinition("hint_particle.plist");
    const engine::ParticleDefinition& second = cache->particleDefinition("hint_particle.plist");

    EXPECT_EQ(first, second);
    // Checked both ways: a bad file must give the placeholder and a good one must not.
    EXPECT_EQ(first == engine::placeholderParticleDefinition(), c.placeholder);
    EXPECT_EQ(loads("hint_particle.plist"), 1);
    EXPECT_EQ(log.diagnostics(), c.diagnostics);
}

// One bad value rejects the whole file, even when other entries are fine, as in Broken, where the
// blank line counts towards the reported position. In CoversTooMuch each value is within its own
// range, but 2000 x 4096 x 4096 points over a frame of 1024 x 768 is 42666.67 frames, far above
// 0.25. A file with only a comment is valid and gives the defaults, which differ from the
// placeholder.
INSTANTIATE_TEST_SUITE_P(
    Files, ResourceCacheParticles,
    ::testing::Values(
        ParticleFileCase{"Good", "max_particles = 30\nlife = 2\n", false, {}},
        ParticleFileCase{
            "Missing", std::nullopt, true, {"missing or unreadable particle file: hint_particle.plist"}},
        ParticleFileCase{"Broken",
                         "life = 1\n\nmax_particles = 5000\n",
                         true,
                         {"bad particle file hint_particle.plist: line 3: max_particles: expected a "
                          "whole number within 1..2000, got '5000'"}},
        ParticleFileCase{"SizeOutOfRange",
                         "start_size = 100000\n",
                         true,
                         {"bad particle file hint_particle.plist: line 1: start_size: '100000' is out of "
                          "range (0 to 4096)"}},
        ParticleFileCase{"CoversTooMuch",
                         "max_particles = 2000\nstart_size = 4096\n",
                         true,
                         {"bad particle file hint_particle.plist: 2000 particles (max_particles) up to 4096 "
                          "points across (start_size + start_size_var) could cover 42666.67 frames of 1024 x "
                          "768 points at once; one emitter may cover at most 0.25"}},
        ParticleFileCase{"Empty", "", true, {"bad particle file hint_particle.plist: the file is empty"}},
        ParticleFileCase{"OnlyAComment", "# all defaults\n", false, {}}),
    test_support::CaseName{});

// Held or idle, a cached picture needs no decoding ahead; the rest goes to the provider, as a whole list.
TEST_F(ResourceCacheTest, APrefetchPassesOnOnlyThePicturesNotCached) {
    const ImageRef held = cache->acquireImage("held.png");
    cache->release(cache->acquireImage("idle.png"));
    cache->prefetchImages({"held.png", "new.png", "idle.png", "other.png"});
    // The names keep the order of the request, with the cached ones taken out.
    EXPECT_THAT(provider.prefetched(), ElementsAre("new.png", "other.png"));
    EXPECT_EQ(loads("new.png"), 0) << "a prefetch loads nothing itself";
    // An empty request must leave the provider with an empty list, not with the names from the
    // call before.
    cache->prefetchImages({});
    EXPECT_THAT(provider.prefetched(), IsEmpty());
    cache->release(held);
}

} // namespace
