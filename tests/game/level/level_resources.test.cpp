#include "level_test_support.hpp"

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

namespace {

using engine::headless::HeadlessDriver;

// One resource name a line; blank lines and lines starting with '#' say nothing.
std::set<std::string> manifest_names(const std::string& path) {
    std::set<std::string> names;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        const auto last = line.find_last_not_of(" \t\r");
        names.insert(line.substr(first, last - first + 1));
    }
    return names;
}

std::string manifest_path() {
    const char* source = std::getenv("PROJECT_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/resources/manifest.txt";
}

TEST(LevelResources, EveryNameALevelAsksForIsInTheResourcePack) {
    const std::string path = manifest_path();
    ASSERT_TRUE(std::ifstream(path).good()) << "no resource manifest at " << path;
    const std::set<std::string> manifest = manifest_names(path);

    reset_game_state_for_new_process();
    // Both sound images are named: the level is built once with sound on and once with it off.
    for (const int music : {1, 0}) {
        MUSIC = music;
        for (int level = 1; level <= 10; ++level) {
            HeadlessDriver driver;
            level_test::run_level(driver, level);
            driver.step();
            for (const std::string& name : driver.resources.loaded()) {
                EXPECT_TRUE(manifest.count(name) == 1) << "level " << level << " asks for \"" << name << "\"";
            }
        }
    }
}

} // namespace
