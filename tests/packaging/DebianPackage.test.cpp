// The Debian package as CPack makes it: named pelk-tovin_VERSION-REVISION_ARCH.deb, depending on the
// libraries the program links and on the font packages whose files it links instead of carrying copies,
// laid out as Debian's games are, with its manual page; and its program, unpacked with dpkg -x into a
// staging root, opens level 1 drawn from the package's own resource pack.

#include "tests/packaging/GameRun.hpp"
#include "tests/packaging/ManualPage.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#ifndef CPACK_COMMAND_PATH
#error "CPACK_COMMAND_PATH names the cpack beside the cmake that configured the build"
#endif
#ifndef PACKAGE_VERSION_STRING
#error "PACKAGE_VERSION_STRING is the package's version, the project's with the Debian revision"
#endif

namespace {

using namespace packaging_test;

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST(DebianPackage, DependsOnTheLinkedLibrariesAndItsUnpackedProgramOpensLevelOne) {
    TempFolder temp;
    const CommandResult architecture = test_support::runCommand("dpkg --print-architecture", temp.path());
    ASSERT_EQ(architecture.status, 0) << architecture.err;
    const CommandResult made =
        test_support::runCommand(std::string(CPACK_COMMAND_PATH) + " --config " +
                                     shellQuoted(pack_test::buildFolder() / "CPackConfig.cmake") +
                                     " -G DEB -B " + shellQuoted(temp / "out"),
                                 temp.path());
    ASSERT_EQ(made.status, 0) << made.out << made.err;
    const std::filesystem::path deb =
        temp / "out" /
        ("pelk-tovin_" + std::string(PACKAGE_VERSION_STRING) + "_" + firstLine(architecture.out) + ".deb");
    ASSERT_TRUE(std::filesystem::is_regular_file(deb)) << made.out;

    const CommandResult depends =
        test_support::runCommand("dpkg-deb -f " + shellQuoted(deb) + " Depends", temp.path());
    ASSERT_EQ(depends.status, 0) << depends.err;
    for (const char* library : {"libc6", "libstdc++6", "libsdl2-2.0-0", "libsdl2-image-2.0-0",
                                "libsdl2-ttf-2.0-0", "libsdl2-mixer-2.0-0"}) {
        EXPECT_NE(depends.out.find(std::string(library) + " ("), std::string::npos)
            << library << " in " << depends.out;
    }
    for (const char* fonts : {"fonts-bwht", "fonts-liberation2"}) {
        EXPECT_NE(depends.out.find(fonts), std::string::npos) << fonts << " in " << depends.out;
    }

    const CommandResult unpacked = test_support::runCommand(
        "dpkg -x " + shellQuoted(deb) + " " + shellQuoted(temp / "root"), temp.path());
    ASSERT_EQ(unpacked.status, 0) << unpacked.err;
    const std::filesystem::path root = temp / "root";
    EXPECT_FALSE(std::filesystem::exists(root / "usr/bin"));
    for (const char* file :
         {"usr/share/doc/pelk-tovin/copyright", "usr/share/doc/pelk-tovin/changelog.Debian.gz",
          "usr/share/lintian/overrides/pelk-tovin"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(root / file)) << file;
    }
    expectManualPageMatchesHelp(root / "usr/share/man/man6/pelk-tovin.6.gz", root / "usr/games/pelk-tovin",
                                temp.path());
    // Each font a link, relative within /usr, to the Debian file the pack's copy was made from.
    const std::filesystem::path fonts = "/usr/share/games/pelk-tovin/fonts";
    for (const char* font :
         {"LiberationSans-Regular.ttf", "BecauseWeMentor-Regular.otf", "BecauseWeConnect-Regular.otf"}) {
        SCOPED_TRACE(font);
        const std::filesystem::path link = root / fonts.relative_path() / font;
        ASSERT_TRUE(std::filesystem::is_symlink(link));
        const std::filesystem::path target = std::filesystem::read_symlink(link);
        EXPECT_TRUE(target.is_relative()) << target;
        EXPECT_TRUE(pack_test::readFile((fonts / target).lexically_normal()) ==
                    pack_test::readFile(pack_test::packFolder() / "fonts" / font));
    }
    std::filesystem::create_directories(temp / "run");
    // The title's play button, then level 1's card; play starts a second after the level opens.
    test_support::writeFile(temp / "level-1.txt",
                            withDumps("wait 4\ntap 518 224\nwait 1\ntap 307 350\nwait 2\n"
                                      "screenshot level-1.png\n"));
    const CommandResult run = playScript(root / "usr/games/pelk-tovin", temp / "level-1.txt", temp / "run");
    EXPECT_EQ(run.status, 0) << run.err;
    const pack_test::SdlLibraries sdl;
    EXPECT_EQ(placeholderPixels(temp / "run/level-1.png"), 0);
    const std::optional<Screen> screen = readScreen(temp / "run/level-1.json");
    ASSERT_TRUE(screen.has_value());
    EXPECT_EQ(screen->layer, "level_layer");
    EXPECT_TRUE(screen->pictures.contains("level1bg.png"));
}

} // namespace
