/*
 * Checks that a plain resource name becomes a path under the given folder and that other names
 * give no path, working on text alone without creating the folders it names.
 */
#include "engine/backends/sdl/ResourcePath.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::sdl {
namespace {

TEST(ResourcePath, NamesResolveInsideTheFolder) {
    const std::filesystem::path folder = "/game/resources";
    // Two dots that merely begin a longer name are ordinary characters.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"level1bg.png", "/game/resources/level1bg.png"},
        {"fonts/Marker Felt.ttf", "/game/resources/fonts/Marker Felt.ttf"},
        {"a/b/c.plist", "/game/resources/a/b/c.plist"},
        {"..hidden.png", "/game/resources/..hidden.png"},
    };
    for (const auto& [name, expected] : cases) {
        const auto path = resolveResourcePath(folder, name);
        ASSERT_TRUE(path.has_value()) << name;
        EXPECT_EQ(path->string(), expected);
    }
}

TEST(ResourcePath, NamesThatCouldReachElsewhereAreRefused) {
    // The rule goes by the parts of a name, not by where it ends up: "fonts/.." is refused too.
    // The explicit length of 3 keeps the zero byte inside the string.
    const std::vector<std::string> refused = {
        "",
        "/etc/passwd",
        "../secret.png",
        "fonts/../../x.ttf",
        "fonts/..",
        "..",
        "./x.png",
        "a//b.png",
        "a/",
        "fonts\\arial.ttf",
        "a\nb.png",
        std::string("a\0b", 3),
        "\x7f"
        "x.png",
    };
    for (const std::string& name : refused) {
        EXPECT_FALSE(resolveResourcePath("/game/resources", name).has_value()) << "'" << name << "'";
    }
}

TEST(ResourcePath, AnEmptyFolderHoldsNothingRatherThanTheCurrentDirectory) {
    // Joined to an empty folder, the name would become a relative path.
    EXPECT_FALSE(resolveResourcePath("", "level1bg.png").has_value());
}

} // namespace
} // namespace engine::sdl
