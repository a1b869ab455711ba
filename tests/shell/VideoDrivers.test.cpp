// Which video drivers SDL is asked to try, so that its probe of Wayland where no compositor can be reached
// does not have libwayland-client print an error line that reads as the game's own.

#include "shell/VideoDrivers.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace shell {
namespace {

TEST(VideoDrivers, WaylandIsLeftOutOnlyWhereTheEnvironmentRulesItOut) {
    const std::vector<std::string> available = {"x11", "wayland", "KMSDRM", "offscreen", "dummy"};
    struct Case {
        const char* what;
        const char* videoDriver;
        const char* runtimeFolder;
        const char* waylandDisplay;
        std::optional<std::string> drivers;
    };
    const std::vector<Case> cases = {
        {"a desktop session", nullptr, "/run/user/1000", "wayland-0", std::nullopt},
        {"an X11 session with its runtime folder", nullptr, "/run/user/1000", nullptr, std::nullopt},
        {"a compositor named by its absolute socket", nullptr, nullptr, "/tmp/wayland-1", std::nullopt},
        {"the player named a driver", "wayland", nullptr, nullptr, std::nullopt},
        {"no runtime folder and no display", nullptr, nullptr, nullptr, "x11,KMSDRM,offscreen,dummy"},
        {"empty values count as unset", "", "", "", "x11,KMSDRM,offscreen,dummy"},
        {"a display relative to the missing runtime folder", nullptr, nullptr, "wayland-0",
         "x11,KMSDRM,offscreen,dummy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(
            driversWithoutUnreachableWayland(c.videoDriver, c.runtimeFolder, c.waylandDisplay, available),
            c.drivers);
    }
}

} // namespace
} // namespace shell
