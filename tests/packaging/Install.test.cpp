// `cmake --install` into a prefix of its own, as a player or packager runs it: every file lands where
// GNUInstallDirs and the freedesktop menu and icon theme look for it, and the installed program plays
// the installed example from outside the source tree, also after the whole prefix has moved.

#include "tests/packaging/GameRun.hpp"
#include "tests/packaging/ManualPage.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#ifndef CMAKE_COMMAND_PATH
#error "CMAKE_COMMAND_PATH names the cmake that configured the build"
#endif

namespace {

using namespace packaging_test;

// Relative, without a leading slash, since `prefix / "/share"` would drop the prefix. The tests
// join it to the fresh prefix as well as to the moved one.
const std::string kExample = "share/doc/pelk-tovin/examples/play-level-1.txt";

// Installs the build into `prefix`; a failure is the test's.
void install(const std::filesystem::path& prefix, const std::filesystem::path& scratch) {
    // The paths are quoted because the command is one string for a shell. `--prefix` overrides the
    // install prefix chosen at configure time, so the files go to the test's own folder.
    const CommandResult run = test_support::runCommand(std::string(CMAKE_COMMAND_PATH) + " --install " +
                                                           shellQuoted(pack_test::buildFolder()) +
                                                           " --prefix " + shellQuoted(prefix),
                                                       scratch);
    // A failed ASSERT leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE. Without that a test would go on with a prefix that is empty or half
    // filled.
    ASSERT_EQ(run.status, 0) << run.out << run.err;
}

// Gives the lines of `text` that contain `part`, in their order and without the newline. A line
// holding `part` twice counts once, so the size of the result is a number of lines, not of
// matches; no match gives an empty vector.
std::vector<std::string> linesWith(const std::string& text, const std::string& part) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(part) != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

TEST(Install, PutsEveryFileWhereTheSystemLooksForIt) {
    TempFolder temp;
    ASSERT_NO_FATAL_FAILURE(install(temp / "prefix", temp.path()));
    const std::filesystem::path prefix = temp / "prefix";
    const std::vector<std::string> files = {
        "bin/pelk-tovin",
        "share/pelk-tovin/manifest.txt",
        "share/applications/pelk-tovin.desktop",
        "share/icons/hicolor/48x48/apps/pelk-tovin.png",
        "share/icons/hicolor/128x128/apps/pelk-tovin.png",
        "share/icons/hicolor/256x256/apps/pelk-tovin.png",
        kExample,
        "share/doc/pelk-tovin/examples/every-screen.txt",
        "share/doc/pelk-tovin/copyright",
        "share/doc/pelk-tovin/changelog.Debian.gz",
        "share/metainfo/pelk-tovin.metainfo.xml",
        "share/man/man6/pelk-tovin.6.gz",
    };
    for (const std::string& file : files) {
        // EXPECT rather than ASSERT, so that one run names each missing file instead of stopping
        // at the first.
        EXPECT_TRUE(std::filesystem::is_regular_file(prefix / file)) << file;
    }
    const auto permissions = std::filesystem::status(prefix / "bin/pelk-tovin").permissions();
    // The bit for other users matters when one account installs and another plays. Masking leaves
    // `none` if it is not set.
    EXPECT_NE(permissions & std::filesystem::perms::others_exec, std::filesystem::perms::none);
    // These names come from the manifest and not from the list above, so the list need not grow
    // with the pack.
    for (const std::string& name : pack_test::manifestNames()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(prefix / "share/pelk-tovin" / name)) << name;
    }
}

TEST(Install, TheManualPageSaysWhatHelpSays) {
    TempFolder temp;
    // Page and program come out of the same fresh install, so what is compared is the pair a user
    // would get, with the page still compressed.
    ASSERT_NO_FATAL_FAILURE(install(temp / "prefix", temp.path()));
    expectManualPageMatchesHelp(temp / "prefix/share/man/man6/pelk-tovin.6.gz",
                                temp / "prefix/bin/pelk-tovin", temp.path());
}

TEST(Install, TheInstalledProgramPlaysTheExampleFromAnywhereAlsoOnceThePrefixMoved) {
    TempFolder temp;
    ASSERT_NO_FATAL_FAILURE(install(temp / "prefix", temp.path()));
    // After the rename nothing is left at the path the install was given. A program that kept that
    // path, rather than finding its pack from where it now is, would fail below.
    std::filesystem::rename(temp / "prefix", temp / "moved");
    std::filesystem::create_directories(temp / "elsewhere");

    const CommandResult run =
        playScript(temp / "moved/bin/pelk-tovin", temp / "moved" / kExample, temp / "elsewhere");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("rightcount=10\n"), std::string::npos) << run.out;
    const pack_test::SdlLibraries sdl;
    // A picture the program cannot find is drawn as a placeholder, so zero such pixels means the
    // artwork was read from the moved pack.
    EXPECT_EQ(placeholderPixels(temp / "elsewhere/level-1-complete.png"), 0);
    std::filesystem::remove(temp / "elsewhere/level-1-complete.png");

    // --help names the folder it reads.
    const CommandResult help =
        test_support::runCommand(shellQuoted(temp / "moved/bin/pelk-tovin") + " --help", temp / "elsewhere");
    // The closing quote is part of the text sought, so a longer path that merely begins with this
    // folder does not match.
    EXPECT_NE(help.out.find("Resource folder: \"" + (temp / "moved/share/pelk-tovin").string() + "\""),
              std::string::npos)
        << help.out;

    // Without a display, as in a container without a desktop, it says how to play headless, and that
    // command works as said; no library's line about the missing desktop session comes with it.
    const CommandResult windowed = test_support::runCommand(
        "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR " + shellQuoted(temp / "moved/bin/pelk-tovin"),
        temp / "elsewhere");
    EXPECT_EQ(windowed.status, 1);
    EXPECT_EQ(windowed.err.find("XDG_RUNTIME_DIR"), std::string::npos) << windowed.err;
    const std::string suggested = suggestedCommand(windowed.err);
    // Compared whole, not by a part: both paths must be those of the moved prefix, because the
    // command is run from another folder next.
    EXPECT_EQ(suggested, (temp / "moved/bin/pelk-tovin").string() + " --headless --script " +
                             (temp / "moved" / kExample).string())
        << windowed.err;
    // Runs the text exactly as the program printed it. The same `rightcount=10` as in the first
    // run shows that it plays the same game.
    const CommandResult played = runSuggested(suggested, temp / "elsewhere");
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_NE(played.out.find("rightcount=10\n"), std::string::npos) << played.out;
}

TEST(Install, WithoutAPackTheProgramSaysOnceWhereItLookedAndPlaysOn) {
    TempFolder temp;
    ASSERT_NO_FATAL_FAILURE(install(temp / "prefix", temp.path()));
    std::filesystem::create_directories(temp / "empty");
    std::filesystem::create_directories(temp / "elsewhere");
    // The path is compared as text with what the program prints, so `.` and `..` parts are removed
    // first; this does not touch the disk.
    const std::filesystem::path installedPack = (temp / "prefix/share/pelk-tovin").lexically_normal();
    // `environment` is shell text of the form NAME=value, which is why its path is quoted. `named`
    // lists the parts that must all stand in the one line the program prints.
    struct Case {
        const char* what;
        std::string environment;
        std::vector<std::string> named;
    };
    // The order matters. The first case runs with the installed pack still in place, so it also
    // shows that the variable is not passed over in favour of that pack; the second takes the pack
    // away for good.
    const std::vector<Case> cases = {
        {"the variable names a folder without the pack",
         "PELK_TOVIN_RESOURCES=" + shellQuoted(temp / "empty"),
         {(temp / "empty").string(), "PELK_TOVIN_RESOURCES"}},
        {"the installed pack is gone",
         "",
         {(temp / "prefix/bin/resources").string(), installedPack.string()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty environment doubles as the mark of the case that loses its pack. A second such
        // case would throw here, as the folder can be renamed only once.
        if (c.environment.empty()) {
            std::filesystem::rename(installedPack, temp / "moved-away");
        }
        const CommandResult run = playScript(temp / "prefix/bin/pelk-tovin", temp / "prefix" / kExample,
                                             temp / "elsewhere", c.environment);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> said = linesWith(run.err, "no resource pack");
        // ASSERT, because `said[0]` is read next. Exactly one line is wanted: none would hide the
        // problem and two would repeat it.
        ASSERT_EQ(said.size(), 1u) << run.err;
        for (const std::string& part : c.named) {
            EXPECT_NE(said[0].find(part), std::string::npos) << part << " not in: " << said[0];
        }
        // The single line stands in for complaints about separate files, and the next check wants
        // no audio messages either.
        EXPECT_TRUE(linesWith(run.err, "missing or unreadable").empty()) << run.err;
        EXPECT_TRUE(linesWith(run.err, "audio:").empty()) << run.err;
        // It played on: the script ran to its picture, which shows the placeholders.
        const pack_test::SdlLibraries sdl;
        EXPECT_GT(placeholderPixels(temp / "elsewhere/level-1-complete.png"), 0);
        // Otherwise the second case could pass on the picture the first one left behind.
        std::filesystem::remove(temp / "elsewhere/level-1-complete.png");
    }
}

} // namespace
