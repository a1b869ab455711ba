/*
 * Checks, with a real font file, that asking again for a file and size returns the same font and
 * that a file which failed to open stays failed.
 */
#include "engine/backends/sdl/SdlFontCache.hpp"

#include "SdlTestSupport.hpp"
#include "engine/backends/sdl/SdlLibraries.hpp"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

TEST(SdlFontCache, EachFileAndSizeIsOpenedOnceAndAFailureIsRemembered) {
    if (!std::filesystem::exists(sdltest::kSystemFont)) {
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    }
    SdlLibraries libraries{0};
    ASSERT_TRUE(libraries.ok()) << libraries.error();
    sdltest::TempFolder folder;
    folder.write("broken.ttf", "not a font");
    // Declared after the libraries and so destroyed before them, while they are still up.
    SdlFontCache fonts;

    TTF_Font* small = fonts.font(sdltest::kSystemFont, 20);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(fonts.font(sdltest::kSystemFont, 20), small);
    EXPECT_NE(fonts.font(sdltest::kSystemFont, 30), small);
    EXPECT_EQ(fonts.font(folder / "broken.ttf", 20), nullptr);
    // Replaced by a good font, the file still counts as broken: it was read once.
    std::filesystem::copy_file(sdltest::kSystemFont, folder / "broken.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(fonts.font(folder / "broken.ttf", 20), nullptr);
    EXPECT_EQ(fonts.font(folder / "missing.ttf", 20), nullptr);
    // Of the four pairs of file and size asked for, two opened: the system font at 20 and at 30.
    // Repeats and failures do not count.
    EXPECT_EQ(fonts.openCount(), 2u);
}

} // namespace
} // namespace engine::sdl
