// The pack's generator: the same inputs give the same bytes, it refuses to finish unless it made exactly
// the manifest (and only a finished pack carries the manifest's copy).

#include "tests/support/Command.hpp"
#include "tests/tools/respack/PackTestSupport.hpp"
#include "tools/respack/art/DesktopIcons.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using pack_test::TempFolder;

using test_support::shellQuoted;

// The desktop icons the build painted beside the pack, by size.
std::filesystem::path desktopIcon(const std::filesystem::path& icons, int size) {
    const std::string side = std::to_string(size);
    return icons / "hicolor" / (side + "x" + side) / "apps" / "pelk-tovin.png";
}

// Runs the generator into `out` (and its icons into `icons`, when given) with the manifest given; returns
// its exit status, its stderr in `errors`.
int runGenerator(const std::filesystem::path& manifest, const std::filesystem::path& out, std::string& errors,
                 const std::filesystem::path& icons = {}) {
    const std::string command = shellQuoted(pack_test::generatorPath()) + " --manifest " +
                                shellQuoted(manifest) + " --sources " +
                                shellQuoted(pack_test::sourceFolder() / "resources") + " --out " +
                                shellQuoted(out) + (icons.empty() ? "" : " --icons " + shellQuoted(icons));
    const test_support::CommandResult result = test_support::runCommand(command, out.parent_path());
    errors = result.err;
    return result.status;
}

TEST(PackGenerator, RunsAgainToTheSameBytes) {
    TempFolder temp;
    // What an older pack left under the names the game asks for, which the game would read once the
    // stored file is gone: a PNG beside its QOI, a font under the game's name for it.
    const std::vector<std::string> older = {"level1bg.png", "fonts/arial.ttf"};
    for (const std::string& name : older) {
        temp.write("pack/" + name, "older");
    }
    std::string errors;
    ASSERT_EQ(runGenerator(pack_test::manifestPath(), temp.path() / "pack", errors, temp.path() / "icons"), 0)
        << errors;
    for (const int size : respack::art::kDesktopIconSizes) {
        const std::string fresh = pack_test::readFile(desktopIcon(temp.path() / "icons", size));
        EXPECT_FALSE(fresh.empty()) << size;
        EXPECT_TRUE(fresh == pack_test::readFile(desktopIcon(pack_test::buildFolder() / "icons", size)))
            << "the " << size << " icon differs from the build's";
    }
    for (const std::string& name : pack_test::manifestNames()) {
        const std::string fresh = pack_test::readFile(temp.path() / "pack" / name);
        EXPECT_FALSE(fresh.empty()) << name;
        EXPECT_TRUE(fresh == pack_test::readFile(pack_test::packFolder() / name))
            << name << " differs from the build's";
    }
    for (const std::string& name : older) {
        EXPECT_FALSE(std::filesystem::exists(temp.path() / "pack" / name)) << name;
    }
    // The copy of the manifest a finished pack is recognised by.
    EXPECT_EQ(pack_test::readFile(temp.path() / "pack" / "manifest.txt"),
              pack_test::readFile(pack_test::manifestPath()));
}

TEST(PackGenerator, RefusesToFinishWhenTheManifestDiffersFromWhatItMakes) {
    TempFolder temp;
    const std::filesystem::path manifest = temp.path() / "manifest.txt";
    {
        std::ofstream out(manifest);
        for (const std::string& name : pack_test::manifestNames()) {
            if (name != "homebg.qoi") {
                out << name << "\n";
            }
        }
        out << "a_picture_nobody_paints.png\n";
    }
    // A pack that was finished before: failing now, it must not pass for a finished one any longer.
    temp.write("pack/manifest.txt", "homebg.png\n");
    std::string errors;
    EXPECT_NE(runGenerator(manifest, temp.path() / "pack", errors), 0);
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "pack" / "manifest.txt"));
    EXPECT_NE(errors.find("a_picture_nobody_paints.png is in the manifest but was not made"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("homebg.qoi was made but is not in the manifest"), std::string::npos) << errors;
}

// The desktop's icon is the game's mascot: the same picture at the game's size, and PNG at every size, the
// one format the icon theme takes.
TEST(PackGenerator, PaintsTheDesktopIconAsTheMascotAtEachSize) {
    const pack_test::SdlLibraries sdl;
    ASSERT_TRUE(sdl.ready()) << SDL_GetError();
    for (const int size : respack::art::kDesktopIconSizes) {
        const std::filesystem::path icon = desktopIcon(pack_test::buildFolder() / "icons", size);
        EXPECT_EQ(pack_test::readFile(icon).substr(0, 8), "\x89PNG\r\n\x1a\n") << icon;
        const pack_test::Surface picture(IMG_Load(icon.c_str()));
        ASSERT_TRUE(picture) << icon << ": " << IMG_GetError();
        EXPECT_EQ(picture->w, size);
        EXPECT_EQ(picture->h, size);
    }
    // The pack stores the mascot as QOI: the same pixels, not the same bytes.
    const pack_test::Surface loadedIcon(
        IMG_Load(desktopIcon(pack_test::buildFolder() / "icons", 128).c_str()));
    ASSERT_TRUE(loadedIcon);
    const pack_test::Surface icon(SDL_ConvertSurfaceFormat(loadedIcon.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const pack_test::Surface mascot = pack_test::loadPicture("pelk_tovin.png");
    ASSERT_TRUE(icon && mascot);
    ASSERT_EQ(icon->w, mascot->w);
    ASSERT_EQ(icon->h, mascot->h);
    const auto pixelsOf = [](const SDL_Surface& s) {
        std::string bytes;
        for (int y = 0; y < s.h; ++y) {
            bytes.append(static_cast<const char*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch,
                         static_cast<std::size_t>(s.w) * 4);
        }
        return bytes;
    };
    EXPECT_TRUE(pixelsOf(*icon) == pixelsOf(*mascot));
}

TEST(PackGenerator, RejectsAnIncompleteCommandLine) {
    TempFolder temp;
    EXPECT_EQ(
        test_support::runCommand(shellQuoted(pack_test::generatorPath()) + " --out /nowhere", temp.path())
            .status,
        2);
}

} // namespace
