#pragma once

#include "engine/services/AdService.hpp"
#include "engine/services/LogSink.hpp"

namespace engine::desktop {

// Stands in for the advertising package: no network and no ad, only one diagnostic line per call
// ("ads: showBanner 1", "ads: hideBanner", "ads: hideBanner 1", "ads: showFullScreenAd"), so that a run
// shows when the game would have asked for an ad.
class LoggingAdService final : public AdService {
public:
    explicit LoggingAdService(LogSink& log);

    void showBanner(int position) override;
    void hideBanner() override;
    void hideBanner(int position) override;
    void showFullScreenAd() override;

private:
    LogSink& m_log;
};

} // namespace engine::desktop
