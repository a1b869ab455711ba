#pragma once

namespace engine {

// The advertising package. Nothing it returns is used; on this desktop build no real ad is ever shown.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void showBanner(int position) = 0;
    virtual void hideBanner() = 0;
    virtual void hideBanner(int position) = 0;
    virtual void showFullScreenAd() = 0;
};

} // namespace engine
