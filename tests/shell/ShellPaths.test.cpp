// Where the program finds its resource pack: beside itself in the build, in the share folder of an
// install wherever its prefix was moved to, or where the environment variable says; and what it says
// when no folder holds the pack.

#include "shell/ShellPaths.hpp"

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace shell {
namespace {

using test_support::TempFolder;

// A build folder (program beside resources/), an installed prefix (bin/ and share/pelk-tovin/) and the
// Debian package's layout (games/ and share/games/pelk-tovin/), each holding a finished pack, and a folder
// of files that is not a pack.
class ResourceSearchTest : public ::testing::Test {
protected:
    // What makes a folder a pack here is manifest.txt. The folders under other/ have the right
    // names and a picture but no manifest, so a search that only looked for the folder would
    // wrongly accept them.
    void SetUp() override {
        root.write("build/resources/manifest.txt", "homebg.png\n");
        root.write("build/pelk-tovin", "");
        root.write("prefix/share/pelk-tovin/manifest.txt", "homebg.png\n");
        root.write("prefix/bin/pelk-tovin", "");
        root.write("usr/share/games/pelk-tovin/manifest.txt", "homebg.png\n");
        root.write("usr/games/pelk-tovin", "");
        root.write("other/homebg.png", "not a pack");
        root.write("other/resources/homebg.png", "not a pack");
        root.write("other/share/pelk-tovin/homebg.png", "not a pack");
    }

    // Turns a name relative to the temporary root into a full path. It does not normalise, so
    // callers that compare with a search result do that themselves.
    [[nodiscard]] std::filesystem::path at(const std::string& name) const { return root / name; }

    // GoogleTest builds a new fixture for each test, so files that one test adds are not seen by
    // the next.
    TempFolder root;
};

TEST_F(ResourceSearchTest, FindsThePackWhereTheProgramRunsFromOrWhereTheVariableSays) {
    // The paths here are relative to the root. An unset found means that no pack is expected, and
    // searched lists the folders in the order they must be tried, including those after the one
    // that matched.
    struct Case {
        const char* what;
        std::optional<std::string> variable;
        std::string program;
        std::optional<std::string> found;
        std::vector<std::string> searched;
        bool fromEnvironment;
    };
    // Without the variable, three places are tried: resources inside the program's folder, then
    // share/pelk-tovin and share/games/pelk-tovin beside that folder. For prefix/bin the second is
    // prefix/bin/../share/pelk-tovin, which normalises to prefix/share/pelk-tovin. A variable that
    // is set and not empty replaces all three, even when it names no pack.
    const std::vector<Case> cases = {
        {"the build",
         std::nullopt,
         "build",
         "build/resources",
         {"build/resources", "share/pelk-tovin", "share/games/pelk-tovin"},
         false},
        {"an install",
         std::nullopt,
         "prefix/bin",
         "prefix/share/pelk-tovin",
         {"prefix/bin/resources", "prefix/bin/../share/pelk-tovin", "prefix/share/games/pelk-tovin"},
         false},
        {"the Debian package, where games keep their data in share/games",
         std::nullopt,
         "usr/games",
         "usr/share/games/pelk-tovin",
         {"usr/games/resources", "usr/share/pelk-tovin", "usr/share/games/pelk-tovin"},
         false},
        {"an empty variable counts as unset",
         "",
         "prefix/bin",
         "prefix/share/pelk-tovin",
         {"prefix/bin/resources", "prefix/bin/../share/pelk-tovin", "prefix/share/games/pelk-tovin"},
         false},
        {"the variable wins over the build",
         "prefix/share/pelk-tovin",
         "build",
         "prefix/share/pelk-tovin",
         {"prefix/share/pelk-tovin"},
         true},
        {"a variable naming no pack finds none, whatever the program's place holds",
         "other",
         "build",
         std::nullopt,
         {"other"},
         true},
        {"a variable naming no folder", "nowhere", "build", std::nullopt, {"nowhere"}, true},
        {"folders of files that are not a pack",
         std::nullopt,
         "other",
         std::nullopt,
         {"other/resources", "other/../share/pelk-tovin", "other/../share/games/pelk-tovin"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty value must stay empty, since at("") would turn it into the root folder. The
        // string is a local because the pointer passed below points into it.
        const std::string variable = c.variable && !c.variable->empty() ? at(*c.variable).string() : "";
        // A null pointer stands for an unset variable and "" for one set to nothing. The two are
        // passed differently but must give the same search.
        const ResourceSearch search = findResources(c.variable ? variable.c_str() : nullptr, at(c.program));
        if (c.found) {
            // An ASSERT, because the next line dereferences the optional.
            ASSERT_TRUE(search.folder.has_value());
            EXPECT_EQ(*search.folder, at(*c.found).lexically_normal());
        } else {
            EXPECT_FALSE(search.folder.has_value());
        }
        std::vector<std::filesystem::path> searched;
        for (const std::string& folder : c.searched) {
            searched.push_back(at(folder).lexically_normal());
        }
        // Compares order as well as content, so swapping two search places fails here even if the
        // same pack is found.
        EXPECT_EQ(search.searched, searched);
        EXPECT_EQ(search.fromEnvironment, c.fromEnvironment);
    }
}

TEST_F(ResourceSearchTest, ARelativeVariableIsTakenFromTheCurrentFolder) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(root.path());
    const ResourceSearch search = findResources("prefix/share/../share/pelk-tovin", std::nullopt);
    // The old folder is restored before the first ASSERT, which would leave the test early and
    // keep the whole process, and later tests, in the temporary folder.
    std::filesystem::current_path(before);
    ASSERT_TRUE(search.folder.has_value());
    // The variable's value contains share/../share, so this also checks that the result comes back
    // absolute and normalised.
    EXPECT_EQ(*search.folder, at("prefix/share/pelk-tovin").lexically_normal());
}

TEST_F(ResourceSearchTest, SaysWhichFolderItUsesOrEveryFolderItSearched) {
    const std::string pack = at("prefix/share/pelk-tovin").lexically_normal().string();
    // The source is named only when the variable chose the folder; a pack found from the program's
    // place gets no suffix.
    EXPECT_EQ(describeResources(findResources(nullptr, at("prefix/bin"))),
              "resource folder: \"" + pack + "\"");
    EXPECT_EQ(describeResources(findResources(pack.c_str(), at("build"))),
              "resource folder: \"" + pack + "\" (from PELK_TOVIN_RESOURCES)");

    // Searching from other/ climbs out of it, so the message lists share/pelk-tovin directly under
    // the root and not the folder of that name inside other/.
    const std::string none = describeResources(findResources(nullptr, at("other")));
    EXPECT_NE(none.find("no resource pack"), std::string::npos) << none;
    EXPECT_NE(none.find("\"" + at("other/resources").string() + "\", \"" + at("share/pelk-tovin").string() +
                        "\" or \"" + at("share/games/pelk-tovin").string() + "\""),
              std::string::npos)
        << none;
    EXPECT_NE(none.find("set PELK_TOVIN_RESOURCES"), std::string::npos) << none;

    const std::string named = describeResources(findResources(at("other").c_str(), at("build")));
    EXPECT_NE(named.find("\"" + at("other").string() + "\", named by PELK_TOVIN_RESOURCES"),
              std::string::npos)
        << named;
    // With the variable set, the program's own folder is not searched, so the message must not
    // mention it.
    EXPECT_EQ(named.find("build"), std::string::npos) << named;

    // The escape byte and the newline must come out as \x1b and \x0a, which keeps the message on
    // one line whatever the variable holds.
    const std::string hostile = describeResources(findResources("/tmp/\x1b[2Jpack\nline", at("build")));
    EXPECT_NE(hostile.find("\"/tmp/\\x1b[2Jpack\\x0aline\""), std::string::npos) << hostile;
}

// The first folder in the list that holds the example wins. Its path is shortened when it lies
// under the current folder and is otherwise given in full, and words with a space get single
// quotes.
TEST_F(ResourceSearchTest, TheHeadlessExampleIsNamedAsItCanBeTypedWhereThePersonIs) {
    root.write("prefix/share/doc/pelk-tovin/examples/play-level-1.txt", "wait 1\n");
    root.write("src/examples/play-level-1.txt", "wait 1\n");
    root.write("my games/examples/play-level-1.txt", "wait 1\n");
    const std::string installed = at("prefix/share/doc/pelk-tovin/examples/play-level-1.txt").string();
    struct Case {
        const char* what;
        std::string invokedAs;
        std::vector<std::string> folders;
        // Passed to the function as an argument, so the process's own current folder is left
        // alone.
        std::string current;
        std::string command;
    };
    // Quoting is judged on the text that is finally printed: from inside "my games" the path
    // shortens to examples/play-level-1.txt and needs no quotes, while from elsewhere the full
    // path does.
    const std::vector<Case> cases = {
        {"installed, from PATH",
         "pelk-tovin",
         {"prefix/share/doc/pelk-tovin/examples", "src/examples"},
         "elsewhere",
         "pelk-tovin --headless --script " + installed},
        {"built, from the source folder",
         "build/default/pelk-tovin",
         {"nowhere", "src/examples"},
         "src",
         "build/default/pelk-tovin --headless --script examples/play-level-1.txt"},
        {"built, from elsewhere",
         "../src/build/default/pelk-tovin",
         {"nowhere", "src/examples"},
         "elsewhere",
         "../src/build/default/pelk-tovin --headless --script " +
             at("src/examples/play-level-1.txt").string()},
        {"a space in a folder",
         "pelk-tovin",
         {"my games/examples"},
         "my games",
         "pelk-tovin --headless --script examples/play-level-1.txt"},
        {"a space, from elsewhere",
         "/opt/my games/pelk-tovin",
         {"my games/examples"},
         "elsewhere",
         "'/opt/my games/pelk-tovin' --headless --script '" +
             at("my games/examples/play-level-1.txt").string() + "'"},
        {"no example anywhere", "pelk-tovin", {"nowhere"}, "elsewhere", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::filesystem::path> folders;
        for (const std::string& folder : c.folders) {
            folders.push_back(at(folder));
        }
        EXPECT_EQ(headlessExampleCommand(c.invokedAs, folders, at(c.current)), c.command);
    }
    // Installed beside the program first, then the source tree it was built from.
    const std::vector<std::filesystem::path> places = exampleFolders(at("prefix/bin"));
    // Checked first because the next line indexes the list. Only the installed place is compared,
    // as the other depends on where the source tree was at build time.
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0], at("prefix/share/doc/pelk-tovin/examples"));
    // With no known program folder the list is empty, so even the source tree is not offered.
    EXPECT_TRUE(exampleFolders(std::nullopt).empty());
}

// The icons folder sits beside the resource folder, except that under share/games the path climbs
// one level more, so both installed layouts give the same /usr/share/icons path. An empty resource
// folder gives an empty icon path and not one relative to the current folder.
TEST(WindowIcon, IsTheMenuIconBesideTheResourceFolderInTheBuildAndInstalled) {
    EXPECT_EQ(windowIconPath("/usr/share/pelk-tovin"),
              "/usr/share/icons/hicolor/128x128/apps/pelk-tovin.png");
    EXPECT_EQ(windowIconPath("/usr/share/games/pelk-tovin"),
              "/usr/share/icons/hicolor/128x128/apps/pelk-tovin.png");
    EXPECT_EQ(windowIconPath("/src/build/default/resources"),
              "/src/build/default/icons/hicolor/128x128/apps/pelk-tovin.png");
    EXPECT_EQ(windowIconPath(""), "");
}

} // namespace
} // namespace shell
