#include "engine/backends/sdl/ResourceFileChecks.hpp"

#include "SdlTestSupport.hpp"
#include "engine/backends/sdl/SdlLibraries.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <zlib.h>

namespace engine::sdl {
namespace {

using test_support::readFile;

// One MPEG-1 layer III frame header: 128 kbit/s, 44.1 kHz, no padding, mono, no CRC: 417 bytes a frame.
constexpr std::string_view kFrameHeader{"\xFF\xFB\x90\xC4", 4};
constexpr std::size_t kFrameBytes = 417;
// Where its audio data starts: after the header and 17 bytes of mono side information.
constexpr std::size_t kDataOffset = 21;

std::string bigEndian32(std::size_t value) {
    std::string out(4, '\0');
    for (int i = 3; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = static_cast<char>(value & 0xFFu);
        value >>= 8;
    }
    return out;
}

// `count` frames of silence; with an Info frame first that gives the length of `toldFrames` frames.
std::string mp3Frames(std::size_t count, std::size_t toldFrames = 0) {
    std::string frame(kFrameHeader);
    frame.resize(kFrameBytes, '\0');
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        out += frame;
    }
    if (toldFrames > 0) {
        out.replace(kDataOffset, 16,
                    "Info" + bigEndian32(3) + bigEndian32(toldFrames) +
                        bigEndian32(toldFrames * kFrameBytes));
    }
    return out;
}

struct DamageCase {
    const char* name;
    std::string bytes;
    // Whether the check must call it damaged.
    bool damaged;
};

TEST(ResourceFileChecks, AnMp3ThatEndsBeforeItsLastFrameOrItsOwnLengthIsDamaged) {
    const std::string id3 = std::string("ID3\x04\x00\x00\x00\x00\x00\x0A", 10) + std::string(10, 'x');
    const std::string id3v1 = "TAG" + std::string(125, ' ');
    const std::vector<DamageCase> cases = {
        {"whole frames", mp3Frames(4), false},
        {"an Info frame and the frames it gives", mp3Frames(5, 5), false},
        {"a tag before and after", id3 + mp3Frames(3) + id3v1, false},
        {"cut inside the last frame", mp3Frames(4).substr(0, 3 * kFrameBytes + 100), true},
        {"cut inside a frame header", mp3Frames(4).substr(0, 3 * kFrameBytes + 2), true},
        {"cut at a frame its Info frame counts", mp3Frames(5, 5).substr(0, 3 * kFrameBytes), true},
        {"cut inside its ID3 tag", id3.substr(0, 15), true},
        {"not MPEG audio", "RIFF\x24\x00\x00\x00WAVEfmt ", false},
        {"no bytes", "", false},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> damage = mp3FileDamage(c.bytes);
        EXPECT_EQ(damage.has_value(), c.damaged) << damage.value_or("");
    }
}

// A file whose frames are all there, but whose Info frame gives more bytes than they take, was changed,
// not cut: the reason says which.
TEST(ResourceFileChecks, AnMp3IsCalledCutShortOnlyWhereItIs) {
    // Six frames, the first an Info frame counting the five after it, as LAME writes them.
    const std::string whole = mp3Frames(6, 5);
    std::string changed = whole;
    changed.replace(kDataOffset + 12, 4, bigEndian32(9999));
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"its Info frame's byte count changed", changed, "its Info frame is damaged"},
        {"cut after a frame", changed.substr(0, 4 * kFrameBytes), "(it is cut short)"},
        {"cut inside a frame", whole.substr(0, 4 * kFrameBytes + 9), "(it is cut short)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> damage = mp3FileDamage(c.bytes);
        ASSERT_TRUE(damage.has_value());
        EXPECT_NE(damage->find(c.reason), std::string::npos) << *damage;
    }
}

TEST(ResourceFileChecks, AFontWhoseTablesRunPastItsEndIsDamaged) {
    if (!std::filesystem::exists(sdltest::kSystemFont)) {
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    }
    const std::string font = readFile(sdltest::kSystemFont);
    ASSERT_GT(font.size(), 1000u);
    const std::vector<DamageCase> cases = {
        {"whole", font, false},
        {"cut in half", font.substr(0, font.size() / 2), true},
        {"its last kilobyte missing", font.substr(0, font.size() - 1024), true},
        {"cut inside its table directory", font.substr(0, 40), true},
        {"a collection of it cut short", "ttcf" + bigEndian32(0x00010000) + bigEndian32(2), true},
        {"not a font", "this is not a font", false},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> damage = fontFileDamage(c.bytes);
        EXPECT_EQ(damage.has_value(), c.damaged) << damage.value_or("");
    }
}

class ResourceFileChecksPng : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(libraries.ok()) << libraries.error();
        ASSERT_TRUE(sdltest::writePng(folder / "whole.png", 40, 30, [](int x, int y) {
            return sdltest::Rgba{static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 8), 90, 255};
        }));
        whole = readFile(folder / "whole.png");
    }

    SdlLibraries libraries{0};
    sdltest::TempFolder folder;
    std::string whole;
};

// A damaged PNG never reaches libpng, which would print lines of its own beside the game's one line.
TEST_F(ResourceFileChecksPng, ADamagedPngIsRefusedBeforeLibpngSeesIt) {
    std::string flipped = whole;
    flipped[whole.size() / 2] = static_cast<char>(flipped[whole.size() / 2] ^ 0x10);
    const std::vector<DamageCase> cases = {
        {"whole", whole, false},
        {"cut in half", whole.substr(0, whole.size() / 2), true},
        {"without its end chunk", whole.substr(0, whole.size() - 12), true},
        {"a byte of its picture data changed", flipped, true},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> damage = pngFileDamage(c.bytes);
        EXPECT_EQ(damage.has_value(), c.damaged) << damage.value_or("");

        folder.write("picture.png", c.bytes);
        testing::internal::CaptureStderr();
        SDL_Surface* picture = loadCheckedPicture(folder / "picture.png");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(picture != nullptr, !c.damaged);
        EXPECT_EQ(err, "");
        SDL_FreeSurface(picture);
    }
}

// A PNG chunk's CRC-32, over its type and data.
std::string chunkCrc(std::string_view typeAndData) {
    const auto crc = static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(typeAndData.data()), static_cast<uInt>(typeAndData.size())));
    return bigEndian32(crc);
}

std::string chunk(std::string_view type, std::string_view data) {
    const std::string typeAndData = std::string(type) + std::string(data);
    return bigEndian32(data.size()) + typeAndData + chunkCrc(typeAndData);
}

// Damage that every checksum agrees with: only libpng's own decoding sees it, and says so in lines of its
// own, which must never reach standard error beside the game's one line.
TEST_F(ResourceFileChecksPng, WhatLibpngSaysOfADamagedPngIsNeverPrinted) {
    constexpr std::size_t kSignatureAndHeader = 8 + 25;
    const std::size_t idat = whole.find("IDAT") - 4;
    const std::size_t idatLength = bigEndian(whole, idat, 4);
    // The compressed data after its two-byte zlib header, scrambled, then sealed again.
    std::string scrambled = whole.substr(idat + 8, idatLength);
    for (std::size_t i = 2; i < scrambled.size(); i += 3) {
        scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5a);
    }
    const std::string badDeflate =
        whole.substr(0, idat) + chunk("IDAT", scrambled) + whole.substr(idat + 12 + idatLength);
    const std::string badProfile =
        whole.substr(0, kSignatureAndHeader) + chunk("iCCP", "x") + whole.substr(kSignatureAndHeader);
    struct Case {
        const char* what;
        std::string bytes;
        bool loads;
    };
    const Case cases[] = {
        {"compressed picture data that does not decompress", badDeflate, false},
        {"a colour profile chunk too short to be one", badProfile, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(pngFileDamage(c.bytes), std::nullopt) << "its checksums should all match";
        folder.write("picture.png", c.bytes);
        testing::internal::CaptureStderr();
        SDL_Surface* picture = loadCheckedPicture(folder / "picture.png");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(picture != nullptr, c.loads);
        EXPECT_EQ(err, "");
        SDL_FreeSurface(picture);
    }
}

} // namespace
} // namespace engine::sdl
