// Pictures decoded when first drawn, or on the loader's thread ahead of being asked for (prefetch): the
// pixels drawn are the same whichever way a picture got decoded, and a file whose
// header promised a picture but whose body is broken still draws (the placeholder) and is reported once.

#include "SdlTestSupport.hpp"
#include "engine/backends/memory/MemoryServices.hpp"
#include "engine/backends/sdl/SdlLibraries.hpp"
#include "engine/backends/sdl/SdlRenderer.hpp"
#include "engine/backends/sdl/SdlResourceProvider.hpp"
#include "engine/backends/sdl/SdlSurfaceTarget.hpp"
#include "tests/support/FileBytes.hpp"

#include <SDL.h>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::sdl {
namespace {

// Small enough for the pattern below to fit in a byte: x and y reach 47, so the colours reach 235
// and the alpha 228. Only x * y needs its mask.
constexpr int kSide = 48;

// A picture whose every pixel differs from its neighbours, with some transparency.
sdltest::Rgba patternAt(int x, int y) {
    // The first eight columns are fully transparent and the others grow more opaque downwards, so
    // the pixels compared later also depend on the blending.
    return {static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 5),
            static_cast<std::uint8_t>((x * y) & 0xFF), static_cast<std::uint8_t>(x < 8 ? 0 : 40 + y * 4)};
}

class SdlPictureLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(libraries.ok()) << libraries.error();
        ASSERT_TRUE(target.ok()) << target.error();
        // The tests ask for a.png and b.png, which are never written: the .qoi file of the same
        // stem answers for them. c.png is a real PNG with the pattern of a.qoi, so frames drawn
        // from either can be compared.
        ASSERT_TRUE(sdltest::writeQoi(folder / "a.qoi", kSide, kSide, patternAt));
        ASSERT_TRUE(sdltest::writeSolidQoi(folder / "b.qoi", kSide, kSide, {1, 2, 3, 255}));
        ASSERT_TRUE(sdltest::writePng(folder / "c.png", kSide, kSide, patternAt));
    }

    // What the target shows after the handle's texture is copied over a white frame.
    std::vector<Color4B> drawn(SdlResourceProvider& provider, TextureHandle handle) {
        // Clearing to the same white each time keeps translucent pixels comparable between frames.
        SDL_SetRenderDrawColor(target.renderer(), 255, 255, 255, 255);
        SDL_RenderClear(target.renderer());
        // Asking for the texture is what gets a picture decoded if that has not happened yet.
        // Without rectangles the whole texture fills the whole target, and as both are kSide wide
        // and high, each texel lands on one pixel.
        SDL_RenderCopy(target.renderer(), provider.textures().texture(handle), nullptr, nullptr);
        std::vector<Color4B> pixels;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                pixels.push_back(target.pixel(x, y));
            }
        }
        return pixels;
    }

    // Members are destroyed in reverse order, so the target goes before the libraries. The
    // providers are locals of the tests and go before both.
    SdlLibraries libraries{0};
    SdlSurfaceTarget target{kSide, kSide};
    sdltest::TempFolder folder;
    engine::memory::CapturingLog log;
};

TEST_F(SdlPictureLoaderTest, APictureGetsItsTextureAtItsFirstDrawAndNothingIfItNeverShows) {
    SdlResourceProvider provider{target.renderer(), folder.path(), log};
    const auto shown = provider.loadImage("a.png");
    const auto hidden = provider.loadImage("b.png");
    ASSERT_TRUE(shown && hidden);
    EXPECT_EQ(shown->width, kSide);
    // Loading has given the size but no texture yet; the call to texture() below moves the state
    // on.
    EXPECT_EQ(provider.textures().state(shown->handle), PictureState::Named);
    EXPECT_NE(provider.textures().texture(shown->handle), nullptr);
    EXPECT_EQ(provider.textures().state(shown->handle), PictureState::Texture);
    provider.release(hidden->handle);
    // Draining the queue first makes the zero below mean that nothing was kept, and not merely
    // that nothing was ready yet.
    provider.loader().finishQueued();
    EXPECT_EQ(provider.loader().decodedCount(), 0u) << "a released picture's decoding is kept";
}

// Drawn at once (the draw decodes it), drawn while a prefetch may still be decoding it, drawn after a
// prefetch decoded it, drawn after it was made a texture ahead, and a PNG put in by hand: one picture,
// the same pixels, and nothing of it kept beside its texture.
TEST_F(SdlPictureLoaderTest, AFrameLooksTheSameWhoeverDecodedThePicture) {
    enum class Way { AtTheDraw, WhileDecoding, Decoded, MadeAhead, Png };
    std::vector<std::vector<Color4B>> frames;
    for (const Way way : {Way::AtTheDraw, Way::WhileDecoding, Way::Decoded, Way::MadeAhead, Way::Png}) {
        SCOPED_TRACE(static_cast<int>(way));
        // A new provider each round, so that no texture or decoded picture is left from the way
        // before.
        SdlResourceProvider provider{target.renderer(), folder.path(), log};
        if (way != Way::AtTheDraw && way != Way::Png) {
            provider.prefetchImages({"a.png"});
        }
        // This wait is what sets Decoded and MadeAhead apart from WhileDecoding, where the draw
        // may find the picture queued, in work or done.
        if (way == Way::Decoded || way == Way::MadeAhead) {
            provider.loader().finishQueued();
            EXPECT_EQ(provider.loader().decodedCount(), 1u);
        }
        const auto image = provider.loadImage(way == Way::Png ? "c.png" : "a.png");
        ASSERT_TRUE(image);
        const bool named = way == Way::AtTheDraw || way == Way::Png;
        // A prefetched picture is OnLoader whether or not its decoding has ended. MadeAhead starts
        // there as well and changes state only when frameShown turns the surface into a texture.
        EXPECT_EQ(provider.textures().state(image->handle),
                  named ? PictureState::Named : PictureState::OnLoader);
        if (way == Way::MadeAhead) {
            provider.textures().frameShown();
            EXPECT_EQ(provider.textures().madeAheadCount(), 1u);
            EXPECT_EQ(provider.loader().decodedCount(), 0u) << "the surface stays beside its texture";
            EXPECT_EQ(provider.textures().state(image->handle), PictureState::MadeAhead);
        }
        frames.push_back(drawn(provider, image->handle));
        EXPECT_EQ(provider.textures().state(image->handle), PictureState::Texture);
        // Four bytes a pixel, 48 * 48 * 4 = 9216.
        EXPECT_EQ(provider.textures().heldBytes(image->handle), std::size_t{kSide} * kSide * 4);
        EXPECT_EQ(provider.loader().decodedCount(), 0u) << "the surface stays beside its texture";
        EXPECT_EQ(provider.textures().madeAheadCount(), 0u)
            << "a texture made ahead stays beside the drawn one";
    }
    // The first frame was decoded by the draw itself and serves as the measure for the others; the
    // index printed follows the order of Way.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i], frames[0]) << "way " << i;
    }
    EXPECT_TRUE(log.diagnostics().empty());
}

TEST_F(SdlPictureLoaderTest, APrefetchHoldsOnlyTheLastListAndSkipsWhatIsNotQoi) {
    SdlResourceProvider provider{target.renderer(), folder.path(), log};
    // Only two of the four names have a QOI file: c.png exists as a PNG alone, and missing.png not
    // at all.
    provider.prefetchImages({"a.png", "b.png", "c.png", "missing.png"});
    provider.loader().finishQueued();
    EXPECT_EQ(provider.loader().decodedCount(), 2u);
    // The new list replaces the old one. The count is read without waiting, so b must have been
    // kept from the first prefetch and a dropped during the call.
    provider.prefetchImages({"b.png"});
    EXPECT_EQ(provider.loader().decodedCount(), 1u);
    provider.prefetchImages({});
    EXPECT_EQ(provider.loader().decodedCount(), 0u);
}

// What a prefetch made ahead is kept while the list names it, and made once however often it is named.
TEST_F(SdlPictureLoaderTest, TexturesMadeAheadGoWithTheListThatNamedThem) {
    SdlResourceProvider provider{target.renderer(), folder.path(), log};
    // The order matters: frameShown can only make textures of pictures that have finished
    // decoding.
    const auto settle = [&] {
        provider.loader().finishQueued();
        provider.textures().frameShown();
    };
    provider.prefetchImages({"a.png", "b.png"});
    settle();
    EXPECT_EQ(provider.textures().madeAheadCount(), 2u);
    provider.prefetchImages({"b.png", "a.png"});
    // Drained without showing a frame, so that a needless second decoding would still be found in
    // decodedCount.
    provider.loader().finishQueued();
    EXPECT_EQ(provider.loader().decodedCount(), 0u) << "a picture made ahead is decoded again";
    EXPECT_EQ(provider.textures().madeAheadCount(), 2u);
    provider.prefetchImages({"b.png"});
    EXPECT_EQ(provider.textures().madeAheadCount(), 1u);
    provider.prefetchImages({});
    // Neither a finished queue nor another frame may bring back what the empty list dropped.
    settle();
    EXPECT_EQ(provider.textures().madeAheadCount(), 0u);
    EXPECT_EQ(provider.loader().decodedCount(), 0u);
}

// After each frame shown, pictures decoded ahead become textures, a full-frame picture's worth at most
// (one picture at least).
TEST_F(SdlPictureLoaderTest, AFrameShownMakesAtMostAFullFramesWorthOfTexturesAhead) {
    constexpr int kFullWidth = 1024;
    constexpr int kFullHeight = 768;
    struct Case {
        const char* what;
        std::vector<std::string> names;
        int width;
        int height;
        std::vector<std::size_t> madeAfterEachFrame;
    };
    // The counts are running totals. Three 48 x 48 pictures fit into one frame's share together.
    // Two of 1024 x 768 take a frame each, and the third frame adds nothing. Pictures twice that
    // wide exceed the share, yet one is made per frame, or the list would never get done.
    const Case cases[] = {
        {"small pictures", {"s1.png", "s2.png", "s3.png"}, kSide, kSide, {3}},
        {"full-frame pictures", {"f1.png", "f2.png"}, kFullWidth, kFullHeight, {1, 2, 2}},
        {"pictures larger than a frame", {"l1.png", "l2.png"}, kFullWidth * 2, kFullHeight, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& name : c.names) {
            // The names end in .png but the files are stored as QOI: s1.png is written as s1.qoi.
            const std::string stored = name.substr(0, name.size() - 4) + ".qoi";
            ASSERT_TRUE(sdltest::writeSolidQoi(folder / stored, c.width, c.height, {9, 8, 7, 255}));
        }
        SdlResourceProvider provider{target.renderer(), folder.path(), log};
        SdlRenderer renderer{target.renderer(), provider.textures(), {kSide, kSide}, log};
        provider.prefetchImages(c.names);
        provider.loader().finishQueued();
        for (const std::size_t made : c.madeAfterEachFrame) {
            // Nothing is drawn in these frames, so the textures counted can only have been made
            // ahead. No frameShown is called by hand here: the renderer's own frame has to bring
            // the making about.
            renderer.beginFrame();
            renderer.endFrame();
            EXPECT_EQ(provider.textures().madeAheadCount(), made);
        }
    }
}

TEST_F(SdlPictureLoaderTest, AFileBrokenBehindAGoodHeaderDrawsThePlaceholderAndIsReportedOnce) {
    const std::string whole = test_support::readFile(folder / "a.qoi");
    // Half the file still holds the complete header, so the size can be read, while the pixel data
    // breaks off. It is asked for as cut.png.
    folder.write("cut.qoi", whole.substr(0, whole.size() / 2));
    const std::string png = test_support::readFile(folder / "c.png");
    folder.write("cutpng.png", png.substr(0, png.size() / 2));
    for (const char* name : {"cut.png", "cutpng.png"}) {
        SCOPED_TRACE(name);
        // The log belongs to the fixture and is shared by both rounds, so the first one's report
        // must not count in the second.
        log.clear();
        SdlResourceProvider provider{target.renderer(), folder.path(), log};
        const auto image = provider.loadImage(name);
        ASSERT_TRUE(image) << "the header alone decides at load";
        EXPECT_EQ(image->width, kSide);
        const std::vector<Color4B> pixels = drawn(provider, image->handle);
        EXPECT_EQ(pixels.front(), (Color4B{255, 0, 255, 255})) << "the placeholder's magenta corner";
        // A second draw of the same picture must not add a second report.
        static_cast<void>(drawn(provider, image->handle));
        ASSERT_EQ(log.diagnostics().size(), 1u);
        EXPECT_NE(log.diagnostics().front().find(name), std::string::npos) << log.diagnostics().front();
    }
}

TEST_F(SdlPictureLoaderTest, HeadersThatPromiseNoPictureOfOursAreRefusedBeforeDecoding) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Both QOI and PNG store their sizes with the high byte first.
    const auto be32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    // Each header breaks one rule. At 100000 x 100000 and four bytes a pixel, the pixels alone
    // would take 40 billion bytes. The PNG has the right signature, but its first chunk is IDAT
    // where the format demands IHDR.
    const Case cases[] = {
        {"QOI of no width", "qoif" + be32(0) + be32(10) + "\x04\x00" + std::string(20, '\0')},
        {"QOI far too large", "qoif" + be32(100000) + be32(100000) + "\x04\x00" + std::string(20, '\0')},
        {"QOI of two channels", "qoif" + be32(4) + be32(4) + "\x02\x00" + std::string(20, '\0')},
        {"PNG without its header chunk", "\x89PNG\r\n\x1a\n" + be32(13) + "IDAT" + be32(4) + be32(4)},
        {"a few bytes", "qoi"},
    };
    SdlResourceProvider provider{target.renderer(), folder.path(), log};
    for (const Case& c : cases) {
        folder.write("bad.qoi", c.bytes);
        // Refused at the load itself, unlike the cut files above, which load by their good header
        // and fail only when drawn.
        EXPECT_FALSE(provider.loadImage("bad.png").has_value()) << c.what;
    }
}

} // namespace
} // namespace engine::sdl

namespace engine::sdl {
namespace {

// A decoder the test holds up: each decoding says it has started and waits until the test lets it finish.
class HeldDecoder {
public:
    // The function returned holds a pointer to this object and is called by the loader, so the
    // HeldDecoder must outlive it. The tests therefore declare it before the loader.
    SdlPictureLoader::Decoder decoder() {
        return [this](const std::filesystem::path& file) {
            std::unique_lock lock(m_mutex);
            m_started.push_back(file);
            m_changed.notify_all();
            // Waiting releases the mutex, which lets awaitStarted and finish take it meanwhile.
            // m_finishing is never set back, so after finish every later decoding passes straight
            // through.
            m_changed.wait(lock, [&] { return m_finishing; });
            DecodedPixels decoded;
            decoded.width = 2;
            decoded.height = 1;
            decoded.pixels = std::make_unique<std::uint8_t[]>(decoded.bytes());
            return decoded;
        };
    }
    // Waits until the n-th decoding has started.
    void awaitStarted(std::size_t n) {
        std::unique_lock lock(m_mutex);
        // The condition is checked before sleeping, so a decoding that started before this call is
        // not missed.
        m_changed.wait(lock, [&] { return m_started.size() >= n; });
    }
    void finish() {
        const std::lock_guard lock(m_mutex);
        m_finishing = true;
        m_changed.notify_all();
    }
    // A thread that lets decoding finish a moment from now, while the test's thread waits in the loader.
    std::thread finishSoon() {
        // The caller has to join this thread: destroying a std::thread that is still joinable ends
        // the process. This object must also live until then.
        return std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            finish();
        });
    }
    std::vector<std::filesystem::path> started() {
        // A copy made under the lock, since the loader's thread may still be adding to the list.
        const std::lock_guard lock(m_mutex);
        return m_started;
    }

private:
    std::mutex m_mutex;
    // Serves both directions, a decoding that has started and the leave to finish, so each change
    // notifies all waiters and each waiter checks its own condition.
    std::condition_variable m_changed;
    std::vector<std::filesystem::path> m_started;
    bool m_finishing = false;
};

TEST(SdlPictureLoaderThreads, APrefetchAbandonedWhileAPictureDecodesDropsItAndAFreshHoldDecodesAgain) {
    HeldDecoder held;
    SdlPictureLoader loader(held.decoder());
    loader.hold("a.qoi");
    // Once the decoding has begun, letGo can no longer just take the file off a queue; it has to
    // abandon work in progress.
    held.awaitStarted(1);
    loader.letGo("a.qoi");
    // The new hold comes while the abandoned decoding is still blocked. After finish, the first
    // result must be thrown away and the file decoded again: two starts, one picture kept.
    loader.hold("a.qoi");
    held.finish();
    loader.finishQueued();
    EXPECT_EQ(held.started().size(), 2u) << "the abandoned decoding is not handed to the new hold";
    EXPECT_EQ(loader.decodedCount(), 1u);
    loader.letGo("a.qoi");
    EXPECT_EQ(loader.decodedCount(), 0u);
    EXPECT_FALSE(loader.takeHeld("a.qoi"));
}

TEST(SdlPictureLoaderThreads, APictureTakenWhileItDecodesIsWaitedForAndTakenOnce) {
    HeldDecoder held;
    SdlPictureLoader loader(held.decoder());
    loader.hold("a.qoi");
    loader.hold("b.qoi");
    // From here a.qoi is in the decoder, held up, with b.qoi waiting behind it.
    held.awaitStarted(1);
    std::thread finisher = held.finishSoon();
    // Blocks until the decoding ends, which is why another thread has to call finish.
    const std::optional<DecodedPixels> taken = loader.takeHeld("a.qoi");
    finisher.join();
    ASSERT_TRUE(taken);
    EXPECT_NE(taken->pixels, nullptr);
    EXPECT_EQ(taken->width, 2);
    EXPECT_FALSE(loader.takeHeld("a.qoi")) << "taken once";
    loader.finishQueued();
    // Hands over a finished picture together with its file. As a.qoi is already taken, b.qoi is
    // the one left, and the next call finds nothing.
    const auto other = loader.takeDecoded();
    ASSERT_TRUE(other);
    EXPECT_EQ(other->first, "b.qoi");
    EXPECT_FALSE(loader.takeDecoded());
}

TEST(SdlPictureLoaderThreads, ShuttingDownWithWorkQueuedWaitsForTheDecodingAndDropsTheRest) {
    HeldDecoder held;
    // Kept outside the inner scope because it must still run while the loader is being destroyed
    // at the closing brace, with a.qoi in the decoder and two files queued.
    std::thread finisher;
    {
        SdlPictureLoader loader(held.decoder());
        for (const char* file : {"a.qoi", "b.qoi", "c.qoi"}) {
            loader.hold(file);
        }
        held.awaitStarted(1);
        finisher = held.finishSoon();
    }
    finisher.join();
    // By now the decoder no longer holds anything up, so b.qoi and c.qoi would be listed had the
    // loader gone on to them.
    EXPECT_EQ(held.started(), std::vector<std::filesystem::path>{"a.qoi"});
}

TEST(SdlPictureLoaderThreadsDeathTest, ACallFromASecondThreadEndsTheProcess) {
    // This style runs the death test in a freshly started process, not in a bare fork, which is
    // unreliable once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The calls on the first thread make it the loader's client; hold from the second must then
    // end the process with "one client" on standard error. If it returned instead, the join would
    // succeed, the statement would complete and the test would fail.
    EXPECT_DEATH(
        {
            SdlPictureLoader loader;
            static_cast<void>(loader.decodedCount());
            loader.letGo("a.qoi");
            std::thread([&] { loader.hold("a.qoi"); }).join();
        },
        "one client");
}

} // namespace
} // namespace engine::sdl
