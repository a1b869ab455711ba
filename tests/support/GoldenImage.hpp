#pragma once

// Every golden picture of the tests is compared here, under one tolerance, and renewed here: run with
// UPDATE_GOLDEN=1 (scripts/update-golden does it for all of them), a test writes its frame as the new
// reference instead of comparing.

#include <filesystem>
#include <gtest/gtest.h>

struct SDL_Surface;

namespace test_support {

// A pixel counts as different when a colour channel differs by more than this (0-255).
inline constexpr int kGoldenChannelTolerance = 8;
// A frame matches when at most this share of its pixels differ. Every reference is drawn by SDL's software
// renderer with the text of Debian 12's FreeType, in CI as on a desk, and the debug, optimised and
// sanitizer builds give the same pixels: the tolerance only absorbs rounding at edges, while a moved
// button, a missing picture or a wrong label changes far more pixels.
inline constexpr double kGoldenPixelShareTolerance = 0.0005;

// True when UPDATE_GOLDEN=1.
[[nodiscard]] bool updatingGoldens();

// `frame` against the PNG at `reference`, or, when updating, `frame` written there. A mismatch leaves the
// frame and a picture of the difference (differing pixels red over a darkened copy) in the build's
// tests/golden-failures/, and the failure says where.
[[nodiscard]] ::testing::AssertionResult matchesGolden(SDL_Surface* frame,
                                                       const std::filesystem::path& reference);

} // namespace test_support
