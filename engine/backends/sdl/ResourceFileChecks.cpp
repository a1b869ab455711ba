#include "engine/backends/sdl/ResourceFileChecks.hpp"

#include "engine/backends/sdl/LibraryMessages.hpp"
#include "engine/backends/sdl/QoiDecoder.hpp"
#include "engine/core/Text.hpp"
#include "engine/files/WholeFile.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <array>
#include <cstdint>
#include <utility>
#include <zlib.h>

namespace engine::sdl {

namespace {

constexpr std::uint32_t tag(const char (&name)[5]) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[3]));
}

// The table directory of one font at `at`: a 12-byte header, then 16 bytes a table (tag, checksum,
// offset, length), offsets counted from the start of the file.
std::optional<std::string> directoryDamage(std::string_view bytes, std::size_t at) {
    constexpr std::size_t kHeader = 12;
    constexpr std::size_t kRecord = 16;
    if (at + kHeader > bytes.size()) {
        return "the font's table directory is cut short";
    }
    const std::size_t tables = bigEndian(bytes, at + 4, 2);
    if (at + kHeader + tables * kRecord > bytes.size()) {
        return "the font's table directory is cut short";
    }
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = at + kHeader + i * kRecord;
        const std::uint64_t offset = bigEndian(bytes, record + 8, 4);
        const std::uint64_t length = bigEndian(bytes, record + 12, 4);
        if (offset + length > bytes.size()) {
            return "the font's '" + std::string(bytes.substr(record, 4)) +
                   "' table runs past the end of the file (it is cut short)";
        }
    }
    return std::nullopt;
}

struct MpegFrame {
    // Bytes of the whole frame, header included; 0 for a free-format frame, whose length is not given.
    std::size_t length = 0;
    // Where, from the frame's start, its audio data begins (after the header, a CRC and the side
    // information): where an Info or Xing frame keeps its tag.
    std::size_t dataOffset = 0;
};

// The fields of a frame header that its length and layout depend on.
struct MpegHeader {
    // 0: MPEG 2.5, 1: reserved, 2: MPEG 2, 3: MPEG 1.
    unsigned version = 0;
    // 1: III, 2: II, 3: I, 0: reserved.
    unsigned layer = 0;
    unsigned bitrateIndex = 0;
    unsigned rateIndex = 0;
    unsigned padding = 0;
    bool mono = false;
    bool protectedByCrc = false;

    [[nodiscard]] bool mpeg1() const { return version == 3; }
    [[nodiscard]] unsigned layerNumber() const { return 4 - layer; }
};

// The fields of the 4-byte header at `at`, or nullopt when no frame header is there.
std::optional<MpegHeader> mpegHeaderAt(std::string_view bytes, std::size_t at) {
    if (at + 4 > bytes.size()) {
        return std::nullopt;
    }
    const auto b1 = static_cast<unsigned char>(bytes[at + 1]);
    const auto b2 = static_cast<unsigned char>(bytes[at + 2]);
    const auto b3 = static_cast<unsigned char>(bytes[at + 3]);
    if (static_cast<unsigned char>(bytes[at]) != 0xFF || (b1 & 0xE0) != 0xE0) {
        return std::nullopt;
    }
    const MpegHeader header{
        .version = (b1 >> 3) & 3u,
        .layer = (b1 >> 1) & 3u,
        .bitrateIndex = static_cast<unsigned>(b2) >> 4,
        .rateIndex = (b2 >> 2) & 3u,
        .padding = (b2 >> 1) & 1u,
        .mono = (b3 >> 6) == 3u,
        .protectedByCrc = (b1 & 1u) == 0,
    };
    if (header.version == 1 || header.layer == 0 || header.bitrateIndex == 15 || header.rateIndex == 3) {
        return std::nullopt;
    }
    return header;
}

// After the header, a CRC and the side information.
std::size_t mpegDataOffset(const MpegHeader& header) {
    constexpr std::size_t kHeader = 4;
    constexpr std::size_t kCrc = 2;
    const std::size_t sideInformation = header.mpeg1() ? (header.mono ? 17 : 32) : (header.mono ? 9 : 17);
    return kHeader + (header.protectedByCrc ? kCrc : 0) + sideInformation;
}

// Bits a second; the header has no index 0 (free format) by now.
unsigned mpegBitrate(const MpegHeader& header) {
    // Kilobits a second, by [MPEG 1?][layer I, II, III][index].
    static constexpr std::array<std::array<std::array<unsigned, 15>, 3>, 2> kBitrates{{
        {{{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
          {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
          {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}},
        {{{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
          {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
          {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}}},
    }};
    return kBitrates[header.mpeg1() ? 1 : 0][header.layerNumber() - 1][header.bitrateIndex] * 1000;
}

// Samples a second.
unsigned mpegSampleRate(const MpegHeader& header) {
    static constexpr std::array<unsigned, 3> kMpeg1Rates{44100, 48000, 32000};
    // MPEG 2 halves the rates of MPEG 1, MPEG 2.5 quarters them.
    return kMpeg1Rates[header.rateIndex] >> (header.mpeg1() ? 0 : header.version == 2 ? 1 : 2);
}

// Bytes of the whole frame, header included; 0 for a free-format frame.
std::size_t mpegFrameLength(const MpegHeader& header) {
    if (header.bitrateIndex == 0) {
        return 0;
    }
    const unsigned bitrate = mpegBitrate(header);
    const unsigned rate = mpegSampleRate(header);
    if (header.layerNumber() == 1) {
        return (12 * bitrate / rate + header.padding) * 4;
    }
    // Layer III of MPEG 2 and 2.5 carries half the samples a frame.
    const unsigned samplesPerEight = header.layerNumber() == 3 && !header.mpeg1() ? 72 : 144;
    return samplesPerEight * bitrate / rate + header.padding;
}

// The frame whose 4-byte header starts at `at`, or nullopt when no frame header is there.
std::optional<MpegFrame> mpegFrameAt(std::string_view bytes, std::size_t at) {
    const std::optional<MpegHeader> header = mpegHeaderAt(bytes, at);
    if (!header) {
        return std::nullopt;
    }
    return MpegFrame{mpegFrameLength(*header), mpegDataOffset(*header)};
}

// What an Info (or Xing) frame says of the whole stream: its frames (not counting the Info frame) when
// flag 1 is set, its bytes when flag 2 is. Both follow the tag and four bytes of flags, in that order.
struct StreamLength {
    std::optional<std::size_t> frames;
    std::optional<std::size_t> bytes;
};

std::optional<StreamLength> taggedStreamLength(std::string_view bytes, std::size_t at,
                                               const MpegFrame& frame) {
    const std::size_t tagAt = at + frame.dataOffset;
    if (tagAt + 16 > bytes.size()) {
        return std::nullopt;
    }
    const std::string_view name = bytes.substr(tagAt, 4);
    if (name != "Info" && name != "Xing") {
        return std::nullopt;
    }
    const std::uint32_t flags = bigEndian(bytes, tagAt + 4, 4);
    StreamLength length;
    std::size_t field = tagAt + 8;
    if ((flags & 1u) != 0) {
        length.frames = bigEndian(bytes, field, 4);
        field += 4;
    }
    if ((flags & 2u) != 0) {
        length.bytes = bigEndian(bytes, field, 4);
    }
    return length;
}

// The frames from `at` to the end of the audio: how many there are, or why the last one is cut short.
struct FrameWalk {
    std::size_t frames = 0;
    // False where a free-format frame (which does not say how long it is) stops the walk.
    bool whole = true;
    std::optional<std::string> damage;
};

FrameWalk walkFrames(std::string_view bytes, std::size_t at) {
    FrameWalk walk;
    while (at < bytes.size()) {
        const std::optional<MpegFrame> frame = mpegFrameAt(bytes, at);
        if (!frame) {
            // Part of a frame header at the very end; anything else (a trailing tag) is not audio.
            if (bytes.size() - at < 4 && static_cast<unsigned char>(bytes[at]) == 0xFF) {
                walk.damage = "its last frame is cut short";
            }
            return walk;
        }
        if (frame->length == 0) {
            walk.whole = false;
            return walk;
        }
        if (at + frame->length > bytes.size()) {
            walk.damage = "the frame at byte " + std::to_string(at) +
                          " runs past the end of the file (it is cut short)";
            return walk;
        }
        at += frame->length;
        ++walk.frames;
    }
    return walk;
}

// Why a stream whose frames are whole does not match the length its Info frame gives, if it does not.
std::optional<std::string> lengthMismatch(std::size_t streamBytes, const FrameWalk& walk,
                                          const StreamLength& told) {
    if (!told.bytes || streamBytes >= *told.bytes) {
        return std::nullopt;
    }
    // Every frame it counts is there, and the Info frame besides: the file is whole, its Info frame is not.
    if (told.frames && walk.whole && walk.frames > *told.frames) {
        return "its Info frame is damaged: it gives " + std::to_string(*told.bytes) + " bytes, but the " +
               std::to_string(streamBytes) + " there hold all the " + std::to_string(*told.frames) +
               " frames it counts";
    }
    // A cut at a frame boundary leaves whole frames; only the length the file gives itself tells.
    return "it holds " + std::to_string(streamBytes) + " of the " + std::to_string(*told.bytes) +
           " bytes its Info frame gives (it is cut short)";
}

// The bytes an ID3v2 tag at the start takes (0 when there is none); its size is stored 7 bits a byte.
std::optional<std::size_t> id3v2Length(std::string_view bytes) {
    constexpr std::size_t kHeader = 10;
    if (!bytes.starts_with("ID3")) {
        return 0;
    }
    if (bytes.size() < kHeader) {
        return std::nullopt;
    }
    std::size_t size = 0;
    for (std::size_t i = 6; i < kHeader; ++i) {
        size = (size << 7) | (static_cast<unsigned char>(bytes[i]) & 0x7Fu);
    }
    const bool footer = (static_cast<unsigned char>(bytes[5]) & 0x10u) != 0;
    return kHeader + size + (footer ? kHeader : 0);
}

// A picture of the largest sides we take, stored uncompressed at four bytes a pixel, with room for its
// headers: a larger file in a format SDL_image reads is no picture of ours.
constexpr std::size_t kMaxPictureBytes =
    std::size_t{kMaxPictureSide} * std::size_t{kMaxPictureSide} * 4 + (std::size_t{1} << 16);

} // namespace

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

std::optional<std::string> fontFileDamage(std::string_view bytes) {
    if (bytes.size() < 4) {
        return bytes.empty() ? std::optional<std::string>("the font file is empty") : std::nullopt;
    }
    const std::uint32_t signature = bigEndian(bytes, 0, 4);
    if (signature == tag("ttcf")) {
        // A collection: a count of fonts at 8, then where each font's directory starts.
        if (bytes.size() < 12) {
            return "the font collection's header is cut short";
        }
        const std::size_t fonts = bigEndian(bytes, 8, 4);
        if (12 + fonts * 4 > bytes.size()) {
            return "the font collection's header is cut short";
        }
        for (std::size_t i = 0; i < fonts; ++i) {
            if (auto damage = directoryDamage(bytes, bigEndian(bytes, 12 + i * 4, 4))) {
                return damage;
            }
        }
        return std::nullopt;
    }
    constexpr std::uint32_t kTrueType = 0x00010000u;
    if (signature == kTrueType || signature == tag("OTTO") || signature == tag("true") ||
        signature == tag("typ1")) {
        return directoryDamage(bytes, 0);
    }
    return std::nullopt;
}

std::optional<std::string> mp3FileDamage(std::string_view bytes) {
    const std::optional<std::size_t> tagLength = id3v2Length(bytes);
    if (!tagLength || *tagLength > bytes.size()) {
        return "its ID3 tag runs past the end of the file (it is cut short)";
    }
    const std::size_t at = *tagLength;
    // Not MPEG audio where the audio should start: another format, which the decoder judges itself.
    const std::optional<MpegFrame> first = mpegFrameAt(bytes, at);
    if (!first) {
        return std::nullopt;
    }
    const FrameWalk walk = walkFrames(bytes, at);
    if (walk.damage) {
        return walk.damage;
    }
    const std::optional<StreamLength> told = taggedStreamLength(bytes, at, *first);
    return told ? lengthMismatch(bytes.size() - at, walk, *told) : std::nullopt;
}

std::optional<std::string> pngFileDamage(std::string_view bytes) {
    // Length, type, data, then a CRC-32 of the type and the data.
    constexpr std::size_t kChunkOverhead = 12;
    constexpr std::uint32_t kMaxChunkLength = 0x7FFFFFFFu;
    if (!bytes.starts_with(kPngSignature)) {
        return std::nullopt;
    }
    std::size_t at = kPngSignature.size();
    while (at + kChunkOverhead <= bytes.size()) {
        const std::uint32_t length = bigEndian(bytes, at, 4);
        const std::string type(bytes.substr(at + 4, 4));
        if (length > kMaxChunkLength || at + kChunkOverhead + length > bytes.size()) {
            return "its '" + text::escapeBytes(type) +
                   "' chunk runs past the end of the file (it is cut short)";
        }
        const std::string_view checked = bytes.substr(at + 4, 4 + length);
        const auto crc = static_cast<std::uint32_t>(
            crc32(0L, reinterpret_cast<const Bytef*>(checked.data()), static_cast<uInt>(checked.size())));
        if (crc != bigEndian(bytes, at + 8 + length, 4)) {
            return "its '" + text::escapeBytes(type) + "' chunk is damaged (its checksum does not match)";
        }
        if (type == "IEND") {
            return std::nullopt;
        }
        at += kChunkOverhead + length;
    }
    return "it ends before its last chunk (it is cut short)";
}

SDL_Surface* loadCheckedPicture(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = readResourceFile(path, kMaxPictureBytes);
    if (!bytes || pngFileDamage(*bytes)) {
        return nullptr;
    }
    // libpng's errors end in no picture, which the game reports in its own line; its warnings (a colour
    // profile it does not like) leave the picture as it is. Neither is printed beside the game's lines.
    SDL_Surface* picture = nullptr;
    static_cast<void>(captureStandardError([&] {
        picture = IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    }));
    return picture;
}

std::optional<std::string_view> readResourceFile(const std::filesystem::path& path, std::size_t maxBytes,
                                                 std::string& buffer) {
    const files::BufferedRead read = files::readWholeFile(path, maxBytes, buffer);
    if (read.status != files::FileRead::Status::Ok) {
        return std::nullopt;
    }
    return read.bytes;
}

std::optional<std::string> readResourceFile(const std::filesystem::path& path, std::size_t maxBytes) {
    files::FileRead read = files::readWholeFile(path, maxBytes);
    if (read.status != files::FileRead::Status::Ok) {
        return std::nullopt;
    }
    return std::move(read.bytes);
}

} // namespace engine::sdl
