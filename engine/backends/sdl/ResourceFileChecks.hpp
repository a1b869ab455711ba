#pragma once

// What a font, sound or picture file's own structure says about it, looked at before the SDL libraries
// decode it. They take some damaged files without a word (a font cut in half still opens and draws
// nothing, an MP3 cut in half plays its first half), and libpng prints lines of its own about a damaged
// PNG beside the one line the game gives. Each format says how long its parts are (and PNG checksums
// each), so a file that ends before its last part does is known to be cut short. Files of other kinds
// are left to the libraries.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine::sdl {

// The `count` bytes (at most four) at `at`, most significant first; the caller has made sure they are there.
[[nodiscard]] std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count);

// The first bytes of every PNG file.
inline constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

// Why the bytes of a TrueType or OpenType font (or a collection of them) are damaged: a table that runs
// past the end of the file. Nullopt when the directory and every table fit, or when it is not such a font.
[[nodiscard]] std::optional<std::string> fontFileDamage(std::string_view bytes);

// Why the bytes of an MPEG audio file (MP3) are damaged: a frame that runs past the end of the file.
// Nullopt when the frames fit, or when it is not MPEG audio. Tags before or after the frames are allowed.
[[nodiscard]] std::optional<std::string> mp3FileDamage(std::string_view bytes);

// Why the bytes of a PNG file are damaged: a chunk that runs past the end, a chunk whose checksum does
// not match, or no end chunk. Nullopt when every chunk is whole, or when it is not a PNG.
[[nodiscard]] std::optional<std::string> pngFileDamage(std::string_view bytes);

// The picture in the file at `path`, decoded by SDL_image, or null when it is missing, damaged or no
// picture SDL_image knows. A damaged PNG never reaches libpng, so only the game's own line is printed.
[[nodiscard]] SDL_Surface* loadCheckedPicture(const std::filesystem::path& path);

// The whole file, if it is a regular file of at most maxBytes that can be read (files::readWholeFile, which
// says why it cannot).
[[nodiscard]] std::optional<std::string> readResourceFile(const std::filesystem::path& path,
                                                          std::size_t maxBytes);
// The same, read into `buffer`, which only ever grows: whoever reads many files one after the other
// (pictures) then needs no fresh memory for each. The bytes are valid until the buffer is used again.
[[nodiscard]] std::optional<std::string_view> readResourceFile(const std::filesystem::path& path,
                                                               std::size_t maxBytes, std::string& buffer);

} // namespace engine::sdl
