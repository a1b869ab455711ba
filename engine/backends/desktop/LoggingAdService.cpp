/*
 * Turns each ad request into one line on the log sink, which is held by reference and so must
 * outlive the service. The trailing position tells the two hideBanner calls apart.
 */
#include "engine/backends/desktop/LoggingAdService.hpp"

#include <string>

namespace engine::desktop {

LoggingAdService::LoggingAdService(LogSink& log)
    : m_log(log) {}

void LoggingAdService::showBanner(int position) {
    m_log.diagnostic("ads: showBanner " + std::to_string(position));
}

void LoggingAdService::hideBanner() {
    m_log.diagnostic("ads: hideBanner");
}

void LoggingAdService::hideBanner(int position) {
    m_log.diagnostic("ads: hideBanner " + std::to_string(position));
}

void LoggingAdService::showFullScreenAd() {
    m_log.diagnostic("ads: showFullScreenAd");
}

} // namespace engine::desktop
