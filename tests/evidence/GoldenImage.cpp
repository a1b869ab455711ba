/*
 * Both the comparison and the difference picture load the reference through loadReference, convert
 * both pictures to the same 4-byte RGBA layout, check that the sizes agree, and then judge each
 * pixel with differs. The conversions are copies, so the caller's surface is neither changed nor
 * freed. Failures come back as text instead of being thrown or logged.
 */
#include "tests/evidence/GoldenImage.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <memory>

#ifndef EVIDENCE_GOLDEN_FOLDER
#error "EVIDENCE_GOLDEN_FOLDER names the committed reference pictures"
#endif
#ifndef EVIDENCE_OUTPUT_FOLDER
#error "EVIDENCE_OUTPUT_FOLDER names where failed comparisons are written"
#endif

namespace evidence {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A copy in one known layout, so pixels compare byte by byte.
SurfacePtr asRgba(SDL_Surface* surface) {
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
}

// Rows are stepped by pitch, since SDL may pad a row beyond its w * 4 bytes. The fixed 4 holds
// only for surfaces that went through asRgba.
std::uint8_t* pixelAt(SDL_Surface* s, int x, int y) {
    return static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
}

// Alpha is left out: only the first three bytes count. With a tolerance of 8, channel values 100
// and 108 still agree, while 100 and 109 differ.
bool differs(const std::uint8_t* a, const std::uint8_t* b) {
    constexpr int kColourChannels = 3;
    for (int c = 0; c < kColourChannels; ++c) {
        if (std::abs(static_cast<int>(a[c]) - static_cast<int>(b[c])) > kGoldenChannelTolerance) {
            return true;
        }
    }
    return false;
}

SurfacePtr loadReference(const std::filesystem::path& reference, std::string& problem) {
    SDL_Surface* loaded = IMG_Load(reference.string().c_str());
    if (loaded == nullptr) {
        problem = "cannot read the reference " + reference.string() + ": " + IMG_GetError();
        return nullptr;
    }
    // Owns the decoded surface so that it is freed once the converted copy has been made.
    SurfacePtr owned(loaded);
    return asRgba(owned.get());
}

} // namespace

GoldenComparison compareWithReference(SDL_Surface* actual, const std::filesystem::path& reference) {
    // Starts as not matching, so each early return below reports a failure with its reason.
    GoldenComparison result;
    SurfacePtr expected = loadReference(reference, result.problem);
    if (!expected) {
        return result;
    }
    SurfacePtr got = asRgba(actual);
    if (got->w != expected->w || got->h != expected->h) {
        result.problem = "the frame is " + std::to_string(got->w) + "x" + std::to_string(got->h) +
                         ", the reference " + std::to_string(expected->w) + "x" + std::to_string(expected->h);
        return result;
    }
    result.totalPixels = static_cast<long>(got->w) * got->h;
    for (int y = 0; y < got->h; ++y) {
        for (int x = 0; x < got->w; ++x) {
            result.differingPixels +=
                differs(pixelAt(got.get(), x, y), pixelAt(expected.get(), x, y)) ? 1 : 0;
        }
    }
    // For example, a 1280x720 frame has 921600 pixels, and a share of 0.0005 is 460.8 of them: 460
    // differing pixels match, 461 do not.
    const double share =
        static_cast<double>(result.differingPixels) / static_cast<double>(result.totalPixels);
    result.matches = share <= kGoldenPixelShareTolerance;
    if (!result.matches) {
        result.problem = std::to_string(result.differingPixels) + " of " +
                         std::to_string(result.totalPixels) + " pixels differ by more than " +
                         std::to_string(kGoldenChannelTolerance);
    }
    return result;
}

std::optional<std::string> writePng(SDL_Surface* actual, const std::filesystem::path& file) {
    std::error_code ignored;
    // An error here is dropped because a folder that could not be made shows up as a failed save
    // just below.
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (IMG_SavePNG(actual, file.string().c_str()) != 0) {
        return std::string(IMG_GetError());
    }
    return std::nullopt;
}

std::optional<std::string> writeDifference(SDL_Surface* actual, const std::filesystem::path& reference,
                                           const std::filesystem::path& file) {
    std::string problem;
    SurfacePtr expected = loadReference(reference, problem);
    if (!expected) {
        return problem;
    }
    SurfacePtr picture = asRgba(actual);
    if (picture->w != expected->w || picture->h != expected->h) {
        return std::string("the sizes differ");
    }
    for (int y = 0; y < picture->h; ++y) {
        for (int x = 0; x < picture->w; ++x) {
            std::uint8_t* p = pixelAt(picture.get(), x, y);
            // Must be decided before the fading below, which overwrites the bytes being compared.
            const bool different = differs(p, pixelAt(expected.get(), x, y));
            for (int c = 0; c < 3; ++c) {
                p[c] = static_cast<std::uint8_t>(p[c] / 4);
            }
            // Only red is raised, so a differing pixel (200, 100, 40) ends as (255, 25, 10), and
            // an equal one as (50, 25, 10).
            if (different) {
                p[0] = 255;
            }
        }
    }
    return writePng(picture.get(), file);
}

std::filesystem::path goldenFolder() {
    return EVIDENCE_GOLDEN_FOLDER;
}

std::filesystem::path goldenOutputFolder() {
    return EVIDENCE_OUTPUT_FOLDER;
}

bool updatingGoldens() {
    const char* value = std::getenv("EVIDENCE_UPDATE_GOLDEN");
    // Only the exact text "1" counts; unset, "0" or "true" all mean comparing.
    return value != nullptr && std::string(value) == "1";
}

} // namespace evidence
