/*
 * Drives the ad service against a capturing log and checks what reaches its diagnostics and its
 * ordinary lines.
 */
#include "engine/backends/desktop/LoggingAdService.hpp"

#include "tests/engine/backends/desktop/DesktopTestSupport.hpp"

#include <gtest/gtest.h>

using engine::desktop::LoggingAdService;
using engine::memory::CapturingLog;

namespace {

TEST(LoggingAdService, EachCallLeavesOneDiagnosticLine) {
    CapturingLog log;
    LoggingAdService ads(log);
    ads.showBanner(1);
    ads.hideBanner();
    ads.hideBanner(1);
    ads.showFullScreenAd();
    // Comparing whole vectors also pins order and count, and hideBanner without an argument must
    // log no number.
    EXPECT_EQ(log.diagnostics(), (std::vector<std::string>{"ads: showBanner 1", "ads: hideBanner",
                                                           "ads: hideBanner 1", "ads: showFullScreenAd"}));
    // An ad is not part of the game's own log.
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
