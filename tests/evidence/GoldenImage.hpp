#pragma once

// Compares a rendered frame with a committed reference picture under a stated tolerance, and writes the
// pictures a person needs to look at a difference.

#include <filesystem>
#include <optional>
#include <string>

struct SDL_Surface;

namespace evidence {

// A pixel counts as different when any channel differs by more than this (0-255).
inline constexpr int kGoldenChannelTolerance = 8;
// A frame matches when at most this share of its pixels differ: rendering here is deterministic, so this
// only absorbs rounding at edges; a moved button or a missing picture changes far more.
inline constexpr double kGoldenPixelShareTolerance = 0.0005;

struct GoldenComparison {
    bool matches = false;
    // Why it does not match, for the failure message.
    std::string problem;
    long differingPixels = 0;
    long totalPixels = 0;
};

// `actual` against the PNG at `reference`.
[[nodiscard]] GoldenComparison compareWithReference(SDL_Surface* actual,
                                                    const std::filesystem::path& reference);

// Writes `actual` as PNG; nullopt on success, else why not.
[[nodiscard]] std::optional<std::string> writePng(SDL_Surface* actual, const std::filesystem::path& file);

// A picture of where `actual` and the reference differ (differing pixels red over a faded copy).
[[nodiscard]] std::optional<std::string> writeDifference(SDL_Surface* actual,
                                                         const std::filesystem::path& reference,
                                                         const std::filesystem::path& file);

// Where references live, and where the frames of a failed comparison are written.
[[nodiscard]] std::filesystem::path goldenFolder();
[[nodiscard]] std::filesystem::path goldenOutputFolder();
// True when EVIDENCE_UPDATE_GOLDEN=1: the tests write new references instead of comparing.
[[nodiscard]] bool updatingGoldens();

} // namespace evidence
