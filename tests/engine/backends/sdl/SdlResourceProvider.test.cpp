/*
 * Checks how a provider turns names under a resource folder into images, rendered lines of text
 * and file contents. The fixture gives each test its own SDL set-up, off-screen target and
 * temporary folder; a test writes small files there, asks for them by relative name and looks at
 * the optional that comes back. A picture arrives as a handle with a width and height, textures()
 * turns the handle into an SDL texture, and release() ends it. Refused input shows as an empty
 * optional.
 */
#include "engine/backends/sdl/SdlResourceProvider.hpp"

#include "SdlTestSupport.hpp"
#include "engine/backends/memory/MemoryServices.hpp"
#include "engine/backends/sdl/SdlLibraries.hpp"
#include "engine/backends/sdl/SdlSurfaceTarget.hpp"

#include <SDL.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::sdl {
namespace {

using namespace std::string_literals;

class SdlResourceProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(libraries.ok()) << libraries.error();
        ASSERT_TRUE(target.ok()) << target.error();
    }

    // Members are built in this order and destroyed in reverse. The provider is built from the
    // renderer, the folder's path and the log, so it has to stay below them. SetUp runs once they
    // are all built, which is why it can only ask ok() afterwards.
    SdlLibraries libraries{0};
    SdlSurfaceTarget target{kPlaceholderSize, kPlaceholderSize};
    sdltest::TempFolder folder;
    engine::memory::CapturingLog log;
    SdlResourceProvider provider{target.renderer(), folder.path(), log};
};

TEST_F(SdlResourceProviderTest, AnImageBecomesATextureOfItsSizeHoldingItsPixelsOnlyOnceMade) {
    ASSERT_TRUE(sdltest::writeSolidPng(folder / "items/cup.png", 30, 20, {10, 200, 30, 255}));
    const auto image = provider.loadImage("items/cup.png");
    ASSERT_TRUE(image.has_value());
    EXPECT_NE(image->handle, 0u);
    EXPECT_EQ(image->width, 30);
    EXPECT_EQ(image->height, 20);
    // The load already gives the size, but no bytes are counted until textures().texture() is
    // called on the next line. Swapping the two checks would make this one fail.
    EXPECT_EQ(provider.heldBytes(image->handle), 0u);
    EXPECT_NE(provider.textures().texture(image->handle), nullptr);
    // Four bytes a pixel: 30 x 20 x 4 = 2400.
    EXPECT_EQ(provider.heldBytes(image->handle), 30u * 20u * 4u);
    provider.release(image->handle);
    // Asking again must not make the texture a second time: a released handle gives null and holds
    // no bytes.
    EXPECT_EQ(provider.textures().texture(image->handle), nullptr);
    EXPECT_EQ(provider.heldBytes(image->handle), 0u);
}

// The pack stores "name.png" as "name.qoi"; a PNG of the asked name is read where the QOI is not there.
TEST_F(SdlResourceProviderTest, APictureIsReadFromThePacksQoiOrElseFromThePngOfItsName) {
    struct Case {
        const char* what;
        bool qoi;
        bool png;
        int expectedWidth; // 0: nothing is read
    };
    // The widths differ so that the width alone tells which file was read; height and colour are
    // the same in both.
    constexpr int kQoiWidth = 12;
    constexpr int kPngWidth = 7;
    const Case cases[] = {
        {"the pack's QOI", true, false, kQoiWidth},
        {"a PNG put in by hand", false, true, kPngWidth},
        {"both: the pack's form first", true, true, kQoiWidth},
        {"neither", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The files of the case before are still there. Removing a path that does not exist is no
        // error, so the first round gets through as well.
        std::filesystem::remove(folder / "pic.qoi");
        std::filesystem::remove(folder / "pic.png");
        if (c.qoi) {
            ASSERT_TRUE(sdltest::writeSolidQoi(folder / "pic.qoi", kQoiWidth, 5, {9, 8, 7, 255}));
        }
        if (c.png) {
            ASSERT_TRUE(sdltest::writeSolidPng(folder / "pic.png", kPngWidth, 5, {9, 8, 7, 255}));
        }
        const auto image = provider.loadImage("pic.png");
        EXPECT_EQ(image.has_value() ? image->width : 0, c.expectedWidth);
        if (image) {
            provider.release(image->handle);
        }
    }
}

TEST_F(SdlResourceProviderTest, MissingBrokenOrForbiddenFilesGiveNothingAndNeverCrash) {
    // The first eight bytes are a real PNG signature, so a check of the signature alone would let
    // this file through.
    folder.write("broken.png", "\x89PNG\r\n\x1a\n this is not really a picture");
    // Asked for below as "broken2.png". No PNG of that name exists, so this file is reached
    // through the QOI name.
    folder.write("broken2.qoi", "qoif this is not really a picture either");
    folder.write("empty.png", "");
    folder.write("broken.ttf", "not a font at all");
    // A directory with a picture's name: that the path exists is not enough to read it.
    std::filesystem::create_directories(folder / "adir.png");
    ASSERT_TRUE(sdltest::writeSolidPng(folder.path().parent_path() / "outside.png", 4, 4, {1, 2, 3, 255}));
    const std::string outside = "../" + folder.path().parent_path().filename().string() + "/outside.png";

    // outside.c_str() keeps the braced list to the one type const char*; a std::string among the
    // literals would leave the list without a common type and would not compile.
    for (const std::string name : {"missing.png", "broken.png", "broken2.png", "empty.png", "adir.png", "",
                                   "/etc/hostname", outside.c_str(), "..\\outside.png"}) {
        EXPECT_FALSE(provider.loadImage(name).has_value()) << name;
    }
    for (const std::string name : {"missing.plist", "adir.png", "", "/etc/hostname", outside.c_str()}) {
        EXPECT_FALSE(provider.readText(name).has_value()) << name;
    }
    EXPECT_FALSE(provider.renderText("missing.ttf", 20, "Hi").has_value());
    EXPECT_FALSE(provider.renderText("broken.ttf", 20, "Hi").has_value());
    // The same broken font is asked for twice, so a failed first load must not leave something
    // behind that the second call takes for a font.
    EXPECT_FALSE(provider.renderText("broken.ttf", 20, "again").has_value());
    // None of the refused calls may leave an entry in the texture table.
    EXPECT_EQ(provider.textures().size(), 0u);
    std::filesystem::remove(folder.path().parent_path() / "outside.png");
}

// A picture whose header claims more than a picture of ours can be is refused before any pixel memory is
// taken, and never handed on to SDL_image; what SDL_image alone reads is held to the same sides.
TEST_F(SdlResourceProviderTest, APictureClaimingMoreThanOursCanBeIsRefused) {
    // Builds the 14-byte QOI header: magic, width and height with the highest byte first, then
    // channels and colour space. 16384 is 0x4000 and gives the bytes 00 00 40 00. The s suffix on
    // the last literal matters, since a plain literal would end at its zero byte and the header
    // would be one byte short.
    const auto qoiHeader = [](std::uint32_t width, std::uint32_t height) {
        std::string bytes = "qoif";
        for (const std::uint32_t side : {width, height}) {
            for (const int shift : {24, 16, 8, 0}) {
                bytes += static_cast<char>((side >> shift) & 0xffu);
            }
        }
        return bytes + "\x04\x00"s;
    };
    // The length is given because the text begins with a zero byte; without it the string would be
    // empty. With the header this makes 14 + 8 = 22 bytes.
    const std::string endMarker("\0\0\0\0\0\0\0\1", 8);
    // Saves BMP bytes under whatever name it is given; the cases use "pic.png", so a load that
    // works has to go by the contents and not by the extension.
    const auto writeBmp = [this](const char* name, int width, int height) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        SDL_FillRect(surface, nullptr, 0xff336699u);
        ASSERT_EQ(SDL_SaveBMP(surface, (folder / name).c_str()), 0);
        SDL_FreeSurface(surface);
    };
    // One past the limit, the smallest side that has to be refused.
    constexpr int kBeyond = kMaxPictureSide + 1;
    struct Case {
        const char* what;
        std::function<void()> write;
        int expectedWidth; // 0: refused
    };
    // The byte 0xfd is a QOI run: the top two bits mark it, the low six hold 61, and a run is
    // stored as its length less one, so it covers 62 pixels. A width of 63 is therefore one pixel
    // short and refused, while 62 fits exactly.
    const Case cases[] = {
        {"a QOI of 22 bytes claiming 16384 x 16384",
         [&] { folder.write("pic.qoi", qoiHeader(16384, 16384) + endMarker); }, 0},
        {"a QOI claiming more pixels than its runs hold",
         [&] { folder.write("pic.qoi", qoiHeader(63, 1) + "\xfd"s + endMarker); }, 0},
        {"a QOI whose runs hold exactly its pixels",
         [&] { folder.write("pic.qoi", qoiHeader(62, 1) + "\xfd"s + endMarker); }, 62},
        {"a whole QOI wider than ours",
         [&] {
             ASSERT_TRUE(sdltest::writeSolidQoi(folder / "pic.qoi", kBeyond, 1, {1, 2, 3, 255}));
         },
         0},
        {"a whole PNG wider than ours",
         [&] {
             ASSERT_TRUE(sdltest::writeSolidPng(folder / "pic.png", kBeyond, 1, {1, 2, 3, 255}));
         },
         0},
        {"a whole PNG wider than any QOI or PNG header may claim",
         [&] {
             ASSERT_TRUE(sdltest::writeSolidPng(folder / "pic.png", 16385, 1, {1, 2, 3, 255}));
         },
         0},
        {"a BMP, which only SDL_image reads, wider than ours", [&] { writeBmp("pic.png", kBeyond, 1); }, 0},
        {"a BMP of our sides", [&] { writeBmp("pic.png", 30, 2); }, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both names are cleared because the QOI is preferred: a pic.qoi left by an earlier case
        // would be read in place of the PNG or BMP under test.
        std::filesystem::remove(folder / "pic.qoi");
        std::filesystem::remove(folder / "pic.png");
        // An ASSERT inside the callback only leaves the callback. This wrapper ends the test too,
        // so a file that could not be written is not mistaken for a refused one.
        ASSERT_NO_FATAL_FAILURE(c.write());
        const auto image = provider.loadImage("pic.png");
        EXPECT_EQ(image.has_value() ? image->width : 0, c.expectedWidth);
        if (image) {
            provider.release(image->handle);
        }
    }
}

TEST_F(SdlResourceProviderTest, TextIsOneLineInTheFontAtItsSize) {
    if (!std::filesystem::exists(sdltest::kSystemFont)) {
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    }
    std::filesystem::create_directories(folder / "fonts");
    // The font is copied in because the provider is asked for names relative to its folder.
    std::filesystem::copy_file(sdltest::kSystemFont, folder / "fonts/arial.ttf");

    const auto small = provider.renderText("fonts/arial.ttf", 20.0f, "SCORE : ");
    const auto large = provider.renderText("fonts/arial.ttf", 40.4f, "SCORE : ");
    ASSERT_TRUE(small.has_value());
    ASSERT_TRUE(large.has_value());
    EXPECT_GT(small->width, 0);
    EXPECT_GT(large->width, small->width);
    EXPECT_GT(large->height, small->height);

    // An empty label still has its line height.
    const auto empty = provider.renderText("fonts/arial.ttf", 20.0f, "");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->width, 0);
    // The height comes from the font at size 20 and not from the letters, so "" and "SCORE : "
    // agree.
    EXPECT_EQ(empty->height, small->height);

    // Nonsense sizes are clamped or refused, not passed to FreeType.
    EXPECT_TRUE(provider.renderText("fonts/arial.ttf", -3.0f, "x").has_value());
    // NaN compares false with every number, so clamping alone can let it through. It is refused,
    // while -3 still gives a text.
    EXPECT_FALSE(
        provider.renderText("fonts/arial.ttf", std::numeric_limits<float>::quiet_NaN(), "x").has_value());
}

TEST_F(SdlResourceProviderTest, TextResourcesAreReadWhole) {
    const std::string plist = "<plist>\n<dict><key>maxParticles</key><real>50</real></dict>\n</plist>\n";
    folder.write("hint_particle.plist", plist);
    // An empty optional never equals a string, so a failed read fails this check without being
    // dereferenced.
    EXPECT_EQ(provider.readText("hint_particle.plist"), plist);
}

TEST_F(SdlResourceProviderTest, ThePlaceholderIsAMagentaAndBlackChecker) {
    const ImageData image = provider.placeholder();
    ASSERT_NE(image.handle, 0u);
    EXPECT_EQ(image.width, kPlaceholderSize);
    EXPECT_EQ(image.height, kPlaceholderSize);

    SDL_Texture* texture = provider.textures().texture(image.handle);
    ASSERT_NE(texture, nullptr);
    // The texture is drawn so that its pixels can be read back from the target. Null rectangles
    // stretch the whole texture over the whole target; both have sides of kPlaceholderSize, so
    // pixels map one to one.
    SDL_RenderCopy(target.renderer(), texture, nullptr, nullptr);
    const Color4B magenta{255, 0, 255, 255};
    const Color4B black{0, 0, 0, 255};
    // The samples fit squares of 8 pixels, magenta where x / 8 + y / 8 is even: (8, 8) gives 1 + 1
    // = 2, magenta; (63, 0) gives 7 + 0, black.
    EXPECT_EQ(target.pixel(0, 0), magenta);
    EXPECT_EQ(target.pixel(8, 0), black);
    EXPECT_EQ(target.pixel(8, 8), magenta);
    EXPECT_EQ(target.pixel(63, 0), black);
}

} // namespace
} // namespace engine::sdl
