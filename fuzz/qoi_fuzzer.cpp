// Feeds any bytes to the pack's QOI decoder. Besides "never crashes, never writes outside the rows", a
// file it takes must decode to the pixels the format's reference decoder (Debian's libqoi-dev) gives, and
// a size it takes must be one the file's bytes can hold: a few bytes must never make it take a gigabyte.
//
// Each input is decoded into rows wider than the picture, the bytes between them marked, so that a write
// beside a row is seen without a sanitizer.

#include "engine/backends/sdl/QoiDecoder.hpp"
#include "fuzz/FuzzCheck.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#define QOI_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#include <qoi.h>
#pragma GCC diagnostic pop

namespace {

using engine::sdl::QoiSize;

constexpr std::ptrdiff_t kRowGap = 4;
constexpr std::uint8_t kUntouched = 0xa5;

void checkAgainstReference(std::string_view bytes, const QoiSize& size, const std::vector<std::uint8_t>& ours,
                           std::ptrdiff_t pitch) {
    qoi_desc description{};
    const std::unique_ptr<void, decltype(&std::free)> reference(
        qoi_decode(bytes.data(), static_cast<int>(bytes.size()), &description, 4), &std::free);
    fuzz::require(reference != nullptr, "a file ours takes, the reference takes");
    fuzz::require(description.width == static_cast<unsigned>(size.width) &&
                      description.height == static_cast<unsigned>(size.height),
                  "the reference reads the same size");
    const auto* expected = static_cast<const std::uint8_t*>(reference.get());
    const auto rowBytes = static_cast<std::size_t>(size.width) * 4;
    for (int y = 0; y < size.height; ++y) {
        const std::uint8_t* row = ours.data() + y * pitch;
        fuzz::require(std::memcmp(row, expected + y * rowBytes, rowBytes) == 0,
                      "the same pixels as the reference decoder");
        for (std::ptrdiff_t x = static_cast<std::ptrdiff_t>(rowBytes); x < pitch; ++x) {
            fuzz::require(row[x] == kUntouched, "nothing written beside a row");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<QoiSize> picture = engine::sdl::qoiSize(bytes);
    if (!picture) {
        std::uint8_t pixel[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
        fuzz::require(!engine::sdl::decodeQoi(bytes, pixel, 4), "a refused header is never decoded");
        return 0;
    }
    const auto pixels =
        static_cast<std::uint64_t>(picture->width) * static_cast<std::uint64_t>(picture->height);
    fuzz::require(pixels <= static_cast<std::uint64_t>(size) * engine::sdl::kQoiMaxPixelsPerByte,
                  "no more pixels than the file's bytes can hold");
    const std::ptrdiff_t pitch = static_cast<std::ptrdiff_t>(picture->width) * 4 + kRowGap;
    std::vector<std::uint8_t> rows(
        static_cast<std::size_t>(pitch) * static_cast<std::size_t>(picture->height), kUntouched);
    if (engine::sdl::decodeQoi(bytes, rows.data(), pitch)) {
        checkAgainstReference(bytes, *picture, rows, pitch);
    }
    return 0;
}
