#pragma once

// The pack's pictures are QOI files. This decoder writes a picture straight into memory that the caller
// gives, rows of any pitch: the pixels of a texture, so that a picture costs one block of memory and no
// copy. It decodes every byte sequence exactly as the format's reference decoder does (bytes that run out
// before the last pixel repeat the pixel before them); only its header checks are its own. No SDL in it,
// so any thread may use it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::sdl {

// Sides beyond this are not a picture of ours; a header claiming more is refused before any decoding. The
// pack's largest picture is 1056 x 776; four times a design frame's width keeps a picture within 64 MiB.
inline constexpr int kMaxPictureSide = 4096;
// Whether a side that a picture file's header gives is one of ours (QOI's and PNG's alike).
[[nodiscard]] constexpr bool acceptablePictureSide(std::uint32_t side) {
    return side > 0 && side <= static_cast<std::uint32_t>(kMaxPictureSide);
}
// A QOI file's header: "qoif", width, height, channels, colour space.
inline constexpr std::size_t kQoiHeaderBytes = 14;
// Every QOI file ends with these 8 bytes.
inline constexpr std::size_t kQoiEndMarkerBytes = 8;
// The most pixels one byte of a QOI file's operations can stand for: a run covers at most 62.
inline constexpr std::uint64_t kQoiMaxPixelsPerByte = 62;

struct QoiSize {
    int width = 0;
    int height = 0;
};

// The size the first bytes of a QOI file of `fileBytes` bytes give; nullopt for anything else (another
// format, 3 or 4 channels not said, an unknown colour space, a side of 0 or over kMaxPictureSide) and for a
// size its bytes cannot honestly hold (more than kQoiMaxPixelsPerByte pixels a byte of operations): a
// 22-byte file must not make the game take a gigabyte.
[[nodiscard]] std::optional<QoiSize> qoiSize(std::string_view start, std::uint64_t fileBytes);
// The same for a whole file.
[[nodiscard]] std::optional<QoiSize> qoiSize(std::string_view bytes);

// Decodes a whole QOI file into width x height pixels (the size its header gives), each four bytes R, G,
// B, A, row after row `pitch` bytes apart from `pixels`. False when the bytes are not a whole QOI file
// (a header qoiSize refuses, or no end marker: a file cut short); the pixels are then left as they were
// or partly written.
[[nodiscard]] bool decodeQoi(std::string_view bytes, std::uint8_t* pixels, std::ptrdiff_t pitch);

} // namespace engine::sdl
