// Why the game has a QOI decoder of its own when SDL_image 2.6 has one (IMG_LoadQOI_RW): measured by
// bench/QoiDecode.bench.cpp on the pack's 176 pictures (2026-12-30, 15-core EPYC, Release, a loaded
// machine, medians of 3): made into textures of SDL's software renderer, as the game makes them, ours
// takes 74 ms and SDL_image's 117 ms (1.6 x as long; pairs of runs agree within 10 %). Ours writes each
// picture straight into the texture's own pixels; SDL_image decodes into a block of its own, which is then
// copied into the texture, so every picture costs it a second block of memory and a copy. The decoding
// alone is faster too (32 ms against 47 ms, which includes SDL_image's surface): one multiplication for
// the index hash and runs written a row span at a time. So SDL_image's QOI decoder is never used; PNG and
// other formats are still SDL_image's.

#include "engine/backends/sdl/QoiDecoder.hpp"

#include "engine/backends/sdl/ResourceFileChecks.hpp"

#include <algorithm>
#include <array>
#include <cstring>

namespace engine::sdl {

namespace {

constexpr std::string_view kMagic = "qoif";
// Every QOI file ends so. A file without it was cut short: the reference decoder would fill the missing
// pixels with the last one instead of failing.
constexpr std::string_view kEndMarker{"\0\0\0\0\0\0\0\1", kQoiEndMarkerBytes};

constexpr std::uint8_t kOpRgb = 0xfe;
constexpr std::uint8_t kOpRgba = 0xff;
constexpr std::uint8_t kOpKindMask = 0xc0;
constexpr std::uint8_t kOpIndex = 0x00;
constexpr std::uint8_t kOpDiff = 0x40;
constexpr std::uint8_t kOpLuma = 0x80;
constexpr std::uint8_t kOpRun = 0xc0;
constexpr std::size_t kIndexSize = 64;

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    // The four bytes in memory order, as they are stored.
    [[nodiscard]] std::uint32_t bytes() const {
        std::uint32_t value = 0;
        std::memcpy(&value, this, sizeof value);
        return value;
    }
    // (r * 3 + g * 5 + b * 7 + a * 11) % 64 in one multiplication: the channels spread 16 bits apart, so
    // that the product's top 16 bits hold the weighted sum, which never exceeds 16 bits.
    [[nodiscard]] std::size_t hash() const {
        const std::uint64_t spread =
            std::uint64_t{r} | std::uint64_t{b} << 16 | std::uint64_t{g} << 32 | std::uint64_t{a} << 48;
        constexpr std::uint64_t kWeights =
            11 | std::uint64_t{5} << 16 | std::uint64_t{7} << 32 | std::uint64_t{3} << 48;
        return static_cast<std::size_t>((spread * kWeights) >> 48) % kIndexSize;
    }
};
static_assert(sizeof(Pixel) == 4);

using PixelIndex = std::array<Pixel, kIndexSize>;

// The reference decoder's index starts all zeroes, alpha too, unlike the pixel before the first.
PixelIndex emptyIndex() {
    PixelIndex index{};
    for (Pixel& pixel : index) {
        pixel.a = 0;
    }
    return index;
}

std::uint8_t plus(std::uint8_t channel, int difference) {
    return static_cast<std::uint8_t>(channel + difference);
}

// What decoding carries from one operation to the next. The helpers below take it whole and are kept
// inline, so that the hot loop of every picture load keeps `at` and the pixel in registers.
struct DecoderState {
    const std::uint8_t* data;
    std::size_t at;
    Pixel pixel;
    PixelIndex seen;
};

inline void readColour(DecoderState& state) {
    state.pixel.r = state.data[state.at];
    state.pixel.g = state.data[state.at + 1];
    state.pixel.b = state.data[state.at + 2];
    state.at += 3;
}

inline void addSmallDifference(Pixel& pixel, std::uint8_t operation) {
    pixel.r = plus(pixel.r, ((operation >> 4) & 0x03) - 2);
    pixel.g = plus(pixel.g, ((operation >> 2) & 0x03) - 2);
    pixel.b = plus(pixel.b, (operation & 0x03) - 2);
}

// Red and blue differ from the pixel before by green's difference and a little more, given in `second`.
inline void addLumaDifference(Pixel& pixel, std::uint8_t operation, std::uint8_t second) {
    const int green = (operation & 0x3f) - 32;
    pixel.r = plus(pixel.r, green - 8 + (second >> 4));
    pixel.g = plus(pixel.g, green);
    pixel.b = plus(pixel.b, green - 8 + (second & 0x0f));
}

// One of the operations told apart by their top two bits; gives how many pixels it stands for.
inline std::size_t applyTaggedOperation(DecoderState& state, std::uint8_t operation) {
    switch (operation & kOpKindMask) {
    case kOpIndex:
        state.pixel = state.seen[operation];
        break;
    case kOpDiff:
        addSmallDifference(state.pixel, operation);
        break;
    case kOpLuma:
        addLumaDifference(state.pixel, operation, state.data[state.at++]);
        break;
    case kOpRun:
        return static_cast<std::size_t>(operation & 0x3f) + 1;
    }
    return 1;
}

// Reads the operation at `state.at`, moving past it, and leaves its colour in `state.pixel`; gives how
// many pixels of that colour it stands for.
inline std::size_t applyOperation(DecoderState& state) {
    const std::uint8_t operation = state.data[state.at++];
    std::size_t count = 1;
    if (operation == kOpRgb) {
        readColour(state);
    } else if (operation == kOpRgba) {
        readColour(state);
        state.pixel.a = state.data[state.at++];
    } else {
        count = applyTaggedOperation(state, operation);
    }
    // The reference decoder remembers the pixel after every operation, runs and index look-ups too.
    state.seen[state.pixel.hash()] = state.pixel;
    return count;
}

// Puts pixels down row after row.
class Rows {
public:
    Rows(std::uint8_t* pixels, std::ptrdiff_t pitch, int width, int height)
        : m_row(pixels)
        , m_pitch(pitch)
        , m_width(width)
        , m_rowsLeft(height) {}

    [[nodiscard]] bool full() const { return m_rowsLeft == 0; }

    void put(std::uint32_t value) {
        std::memcpy(m_row + static_cast<std::ptrdiff_t>(m_x) * 4, &value, sizeof value);
        if (++m_x == m_width) {
            nextRow();
        }
    }

    // `count` times the same pixel, or as many as there is room for.
    void repeat(std::uint32_t value, std::size_t count) {
        while (count > 0 && !full()) {
            const auto here = std::min(count, static_cast<std::size_t>(m_width - m_x));
            std::uint8_t* at = m_row + static_cast<std::ptrdiff_t>(m_x) * 4;
            for (std::size_t i = 0; i < here; ++i, at += 4) {
                std::memcpy(at, &value, sizeof value);
            }
            m_x += static_cast<int>(here);
            count -= here;
            if (m_x == m_width) {
                nextRow();
            }
        }
    }

    // Every pixel still to come.
    [[nodiscard]] std::size_t left() const {
        return m_rowsLeft == 0 ? 0
                               : static_cast<std::size_t>(m_rowsLeft) * static_cast<std::size_t>(m_width) -
                                     static_cast<std::size_t>(m_x);
    }

private:
    void nextRow() {
        m_x = 0;
        m_row += m_pitch;
        --m_rowsLeft;
    }

    std::uint8_t* m_row;
    std::ptrdiff_t m_pitch;
    int m_width;
    int m_rowsLeft;
    int m_x = 0;
};

} // namespace

std::optional<QoiSize> qoiSize(std::string_view start, std::uint64_t fileBytes) {
    if (start.size() < kQoiHeaderBytes || !start.starts_with(kMagic)) {
        return std::nullopt;
    }
    const auto* header = reinterpret_cast<const unsigned char*>(start.data());
    const unsigned channels = header[12];
    const unsigned colourSpace = header[13];
    const std::uint32_t width = bigEndian(start, 4, 4);
    const std::uint32_t height = bigEndian(start, 8, 4);
    if ((channels != 3 && channels != 4) || colourSpace > 1 || !acceptablePictureSide(width) ||
        !acceptablePictureSide(height)) {
        return std::nullopt;
    }
    constexpr std::uint64_t kFraming = kQoiHeaderBytes + kQoiEndMarkerBytes;
    const std::uint64_t operationBytes = fileBytes > kFraming ? fileBytes - kFraming : 0;
    if (std::uint64_t{width} * height > operationBytes * kQoiMaxPixelsPerByte) {
        return std::nullopt;
    }
    return QoiSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<QoiSize> qoiSize(std::string_view bytes) {
    return qoiSize(bytes, bytes.size());
}

bool decodeQoi(std::string_view bytes, std::uint8_t* pixels, std::ptrdiff_t pitch) {
    const std::optional<QoiSize> size = qoiSize(bytes);
    if (!size || bytes.size() < kQoiHeaderBytes + kEndMarker.size() || !bytes.ends_with(kEndMarker)) {
        return false;
    }
    // An operation starting before the end marker reads at most four bytes more, all inside the marker.
    const std::size_t operationsEnd = bytes.size() - kEndMarker.size();
    DecoderState state{reinterpret_cast<const std::uint8_t*>(bytes.data()), kQoiHeaderBytes, Pixel{},
                       emptyIndex()};
    Rows rows(pixels, pitch, size->width, size->height);
    while (!rows.full() && state.at < operationsEnd) {
        const std::size_t count = applyOperation(state);
        if (count == 1) {
            rows.put(state.pixel.bytes());
        } else {
            rows.repeat(state.pixel.bytes(), count);
        }
    }
    rows.repeat(state.pixel.bytes(), rows.left());
    return true;
}

} // namespace engine::sdl
