// Our QOI decoder against the format's reference decoder (Debian's libqoi-dev): the same pixels for every
// byte sequence, pictures the reference encoder made and streams made by hand that no encoder writes, at
// any row pitch, and no write outside the rows.

#include "engine/backends/sdl/QoiDecoder.hpp"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

// The reference code, for these tests and the other back-end tests' pictures (SdlTestSupport.hpp).
#define QOI_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#include <qoi.h>
#pragma GCC diagnostic pop

namespace engine::sdl {
namespace {

using Bytes = std::string;
using namespace std::string_literals;

Bytes be32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

Bytes header(std::uint32_t width, std::uint32_t height, int channels = 4, int colourSpace = 0) {
    return "qoif" + be32(width) + be32(height) + static_cast<char>(channels) + static_cast<char>(colourSpace);
}

const Bytes kEnd{"\0\0\0\0\0\0\0\1", 8};

Bytes encoded(int width, int height, int channels, const std::vector<std::uint8_t>& rgba) {
    const qoi_desc description{static_cast<unsigned>(width), static_cast<unsigned>(height),
                               static_cast<unsigned char>(channels), QOI_SRGB};
    int size = 0;
    const std::unique_ptr<void, decltype(&std::free)> bytes(qoi_encode(rgba.data(), &description, &size),
                                                            &std::free);
    return bytes ? Bytes(static_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)) : Bytes{};
}

// Pixels of a picture, `channels` bytes each.
std::vector<std::uint8_t> picture(int width, int height, int channels, std::uint32_t seed, bool smooth) {
    std::mt19937 noise(seed);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c) {
                // Smooth pictures give the encoder its small differences and runs, noise its plain pixels.
                const auto value =
                    smooth ? static_cast<std::uint8_t>((x / 7 + y / 5) * (c + 1) + (c == 3 ? 200 : 0))
                           : static_cast<std::uint8_t>(noise());
                pixels.push_back(value);
            }
        }
    }
    return pixels;
}

// Decodes with ours into rows `extra` bytes wider than the picture, and checks the result against the
// reference decoder and the bytes between the rows against what was there.
void expectSameAsReference(const Bytes& file, int extra) {
    qoi_desc description{};
    const std::unique_ptr<void, decltype(&std::free)> reference(
        qoi_decode(file.data(), static_cast<int>(file.size()), &description, 4), &std::free);
    ASSERT_NE(reference, nullptr) << "the reference refuses it";
    const auto width = static_cast<std::ptrdiff_t>(description.width);
    const auto height = static_cast<std::ptrdiff_t>(description.height);
    const std::ptrdiff_t pitch = width * 4 + extra;
    constexpr std::uint8_t kUntouched = 0xa5;
    std::vector<std::uint8_t> ours(static_cast<std::size_t>(pitch * height), kUntouched);
    ASSERT_TRUE(decodeQoi(file, ours.data(), pitch));
    const auto* expected = static_cast<const std::uint8_t*>(reference.get());
    for (std::ptrdiff_t y = 0; y < height; ++y) {
        const std::uint8_t* row = ours.data() + y * pitch;
        ASSERT_EQ(std::memcmp(row, expected + y * width * 4, static_cast<std::size_t>(width) * 4), 0)
            << "row " << y;
        for (std::ptrdiff_t x = width * 4; x < pitch; ++x) {
            ASSERT_EQ(row[x], kUntouched) << "written beside row " << y;
        }
    }
}

TEST(QoiDecoder, DecodesWhatTheReferenceEncoderMakesAsTheReferenceDecoderDoes) {
    struct Case {
        const char* what;
        int width;
        int height;
        int channels;
        bool smooth;
    };
    const Case cases[] = {
        {"smooth, with alpha", 61, 37, 4, true},
        {"noise, with alpha", 40, 23, 4, false},
        {"smooth, three channels", 50, 20, 3, true},
        {"noise, three channels", 17, 9, 3, false},
        {"one pixel", 1, 1, 4, false},
        {"a column", 1, 90, 4, true},
        {"long runs across rows", 300, 4, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes file =
            encoded(c.width, c.height, c.channels, picture(c.width, c.height, c.channels, 7, c.smooth));
        ASSERT_FALSE(file.empty());
        const std::optional<QoiSize> size = qoiSize(file);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
        for (const int extra : {0, 12}) {
            expectSameAsReference(file, extra);
        }
    }
}

TEST(QoiDecoder, DecodesStreamsNoEncoderWritesAsTheReferenceDecoderDoes) {
    struct Case {
        const char* what;
        Bytes file;
    };
    const Case cases[] = {
        // Index entries never written are transparent black.
        {"index look-ups before anything was seen", header(3, 2) + "\x05\x3f\x00"s + kEnd},
        {"a run longer than the pixels left", header(4, 3) + "\xfe\x10\x20\x30"s + "\xfd\xfd"s + kEnd},
        {"operations that end before the last pixel",
         header(5, 5) + "\xff\x01\x02\x03\x04"s + "\x6a"s + kEnd},
        {"no operations but the first run", header(2, 2) + "\xc3"s + kEnd},
        {"one run of as many pixels as one byte holds", header(62, 1) + "\xfd"s + kEnd},
        {"differences that wrap round", header(3, 1) + "\x40\x40\xbf\x0f"s + kEnd},
        {"a luma step that wraps round", header(2, 1) + "\x80\xff\xbf\x00"s + kEnd},
        {"plain pixels starting just before the end marker", header(3, 1) + "\x41\xff\x05"s + kEnd},
        {"an odd colour space and three channels", header(2, 2, 3, 1) + "\xfe\x01\x02\x03\xc1"s + kEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const int extra : {0, 4}) {
            expectSameAsReference(c.file, extra);
        }
    }
}

// Random operation bytes in random pictures, each decoded by both.
TEST(QoiDecoder, AgreesWithTheReferenceOnRandomStreams) {
    std::mt19937 noise(2024);
    for (int round = 0; round < 2000; ++round) {
        const auto width = 1 + noise() % 40;
        const auto height = 1 + noise() % 40;
        Bytes file = header(width, height, 3 + static_cast<int>(noise() % 2), static_cast<int>(noise() % 2));
        // At least as many bytes as the pixels need, at a run's 62 a byte: fewer are refused.
        const auto operations = (width * height + 61) / 62 + noise() % (width * height * 2 + 8);
        for (std::uint32_t i = 0; i < operations; ++i) {
            // Mostly single-byte operations, with enough plain pixels and runs among them.
            const auto kind = noise() % 10;
            const auto byte = kind < 6 ? noise() % 256 : kind < 8 ? 0xc0 | (noise() % 62) : 0xfe + kind % 2;
            file += static_cast<char>(byte);
        }
        file += kEnd;
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(expectSameAsReference(file, static_cast<int>(noise() % 3) * 4));
    }
}

TEST(QoiDecoder, RefusesWhatIsNotAWholeQoiFileOfOurs) {
    const Bytes good = encoded(8, 8, 4, picture(8, 8, 4, 3, true));
    struct Case {
        const char* what;
        Bytes file;
        bool sizeKnown;
    };
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() / 2), true},
        {"the end marker's last byte missing", good.substr(0, good.size() - 1), true},
        {"another format's magic", "qoiF" + good.substr(4), false},
        {"two channels", header(8, 8, 2) + kEnd, false},
        {"an unknown colour space", header(8, 8, 4, 2) + kEnd, false},
        {"no width", header(0, 8) + kEnd, false},
        {"a side beyond ours", header(kMaxPictureSide + 1, 8) + std::string(1000, '\xfd') + kEnd, false},
        {"more pixels than its bytes hold", header(63, 1) + "\xfd"s + kEnd, false},
        {"no operations at all", header(2, 2) + kEnd, false},
        {"a gigabyte claimed by 22 bytes", header(16384, 16384) + kEnd, false},
        {"only the magic", "qoif", false},
        {"nothing", "", false},
    };
    std::vector<std::uint8_t> pixels(8 * 8 * 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(qoiSize(c.file).has_value(), c.sizeKnown);
        EXPECT_FALSE(decodeQoi(c.file, pixels.data(), 8 * 4));
    }
}

// The header alone, as a picture's size is read before the file is, against the bytes the whole file has.
TEST(QoiDecoder, TakesASizeOnlyWhereTheFilesBytesCanHoldIt) {
    // 22 bytes of header and end marker; a million pixels need 16,130 bytes of runs.
    constexpr std::uint64_t kFraming = 22;
    constexpr std::uint64_t kRunBytes = 16130;
    struct Case {
        const char* what;
        Bytes start;
        std::uint64_t fileBytes;
        bool sizeKnown;
    };
    const Case cases[] = {
        {"just enough runs", header(1000, 1000), kFraming + kRunBytes, true},
        {"one byte fewer", header(1000, 1000), kFraming + kRunBytes - 1, false},
        {"header and end marker only", header(1000, 1000), kFraming, false},
        {"a file shorter than its header and end marker", header(1, 1), kFraming - 1, false},
        {"the largest sides we take", header(kMaxPictureSide, kMaxPictureSide), std::uint64_t{1} << 30, true},
        {"a side beyond, with bytes to spare", header(kMaxPictureSide + 1, 1), std::uint64_t{1} << 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(qoiSize(c.start, c.fileBytes).has_value(), c.sizeKnown);
    }
}

} // namespace
} // namespace engine::sdl
