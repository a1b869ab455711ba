/*
 * Compares a rendered frame with a stored PNG pixel by pixel, or writes the frame as that PNG when
 * the environment asks for it. Both pictures are first converted to one RGBA layout, so the
 * formats they came in do not matter. The reference must load and the sizes agree before pixels
 * are counted; only too large a share of differing ones leads to pictures written for inspection.
 */
#include "tests/support/GoldenImage.hpp"

#include "tests/support/RgbaPicture.hpp"

#include <SDL_image.h>
#include <cstdlib>
#include <iostream>
#include <string>

#ifndef GOLDEN_FAILURE_FOLDER
#error "GOLDEN_FAILURE_FOLDER names where the frames of a failed comparison are written"
#endif

namespace test_support {

namespace {

// The limit itself still passes: a channel off by 8 counts as equal, one off by 9 as different.
bool differs(const RgbaPicture& a, const RgbaPicture& b, int x, int y) {
    return largestChannelDifference(a.pixel(x, y), b.pixel(x, y)) > kGoldenChannelTolerance;
}

// Both pictures are read at `got`'s coordinates without a bounds check, so their sizes must
// already be equal.
long differingPixels(const RgbaPicture& got, const RgbaPicture& expected) {
    long count = 0;
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            count += differs(got, expected, x, y) ? 1 : 0;
        }
    }
    return count;
}

// Differing pixels red over a darkened copy of the frame.
RgbaPicture difference(const RgbaPicture& got, const RgbaPicture& expected) {
    // A converted copy, so painting it leaves `got` unchanged for the comparisons still to come.
    RgbaPicture picture(got.surface());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb p = picture.pixel(x, y);
            // A frame pixel of {200, 100, 40} becomes {50, 25, 10} where it matches and {255, 25,
            // 10} where it differs.
            picture.setPixel(x, y, {differs(got, expected, x, y) ? 255 : p[0] / 4, p[1] / 4, p[2] / 4});
        }
    }
    return picture;
}

bool writePng(SDL_Surface* picture, const std::filesystem::path& file) {
    std::error_code ignored;
    // The error can be dropped because a folder that could not be made shows up as a failed save
    // below.
    std::filesystem::create_directories(file.parent_path(), ignored);
    return IMG_SavePNG(picture, file.c_str()) == 0;
}

::testing::AssertionResult writeReference(SDL_Surface* frame, const std::filesystem::path& reference) {
    if (!writePng(frame, reference)) {
        return ::testing::AssertionFailure() << "cannot write " << reference << ": " << IMG_GetError();
    }
    std::cout << "wrote " << reference.string() << "; look at it before committing it\n";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult mismatch(const RgbaPicture& got, const RgbaPicture& expected,
                                    const std::filesystem::path& reference, long differing) {
    const std::filesystem::path folder = GOLDEN_FAILURE_FOLDER;
    const std::string name = reference.stem().string();
    (void)writePng(got.surface(), folder / (name + ".actual.png"));
    (void)writePng(difference(got, expected).surface(), folder / (name + ".difference.png"));
    return ::testing::AssertionFailure() << name << ": " << differing << " of " << got.width() * got.height()
                                         << " pixels differ by more than " << kGoldenChannelTolerance
                                         << "; the frame and the difference are in " << folder.string();
}

} // namespace

bool updatingGoldens() {
    const char* value = std::getenv("UPDATE_GOLDEN");
    // The null test comes first, since a std::string must not be built from the null that an unset
    // variable gives.
    return value != nullptr && std::string(value) == "1";
}

::testing::AssertionResult matchesGolden(SDL_Surface* frame, const std::filesystem::path& reference) {
    // Decided before the reference is loaded, so a reference that does not exist yet can be
    // created.
    if (updatingGoldens()) {
        return writeReference(frame, reference);
    }
    const RgbaPicture expected = RgbaPicture::fromFile(reference);
    if (!expected.ok()) {
        return ::testing::AssertionFailure() << "cannot read the reference " << reference << ": "
                                             << IMG_GetError() << " (scripts/update-golden makes one)";
    }
    const RgbaPicture got(frame);
    if (got.width() != expected.width() || got.height() != expected.height()) {
        return ::testing::AssertionFailure()
               << "the frame is " << got.width() << "x" << got.height() << ", the reference "
               << expected.width() << "x" << expected.height();
    }
    const long differing = differingPixels(got, expected);
    // At 400x300, 60 differing pixels of 120000 are exactly 0.0005 and pass; 61 fail.
    const double share = static_cast<double>(differing) / (static_cast<double>(got.width()) * got.height());
    if (share > kGoldenPixelShareTolerance) {
        return mismatch(got, expected, reference, differing);
    }
    return ::testing::AssertionSuccess();
}

} // namespace test_support
