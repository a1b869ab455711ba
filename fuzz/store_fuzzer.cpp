// Feeds any bytes to the store file reader. Besides "never crashes, never reads past the bytes", whatever it
// accepts must survive a write and a read unchanged, and whatever it refuses must come with a reason.
//
// The checksum line would stop almost every mutated input at the first check, so each input is also read
// a second time sealed with its own correct checksum: that lets the fuzzer reach the entry parser.

#include "engine/backends/desktop/StoreFormat.hpp"
#include "fuzz/FuzzCheck.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

using engine::desktop::formatStoreFile;
using engine::desktop::parseStoreFile;

// The zip and PNG CRC-32, as the store file's last line carries it.
std::uint32_t crc32(std::string_view bytes) {
    constexpr std::uint32_t kPolynomial = 0xEDB88320u;
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        c ^= static_cast<unsigned char>(ch);
        for (int bit = 0; bit < 8; ++bit) {
            c = (c & 1u) != 0 ? kPolynomial ^ (c >> 1) : c >> 1;
        }
    }
    return c ^ 0xFFFFFFFFu;
}

std::string sealed(std::string_view body) {
    std::string out(body);
    if (!out.empty() && out.back() != '\n') {
        out += '\n';
    }
    std::array<char, 9> digits{};
    std::snprintf(digits.data(), digits.size(), "%08x", static_cast<unsigned>(crc32(out)));
    return out + "crc32 " + digits.data() + "\n";
}

void checkOne(std::string_view bytes) {
    std::string problem;
    const auto values = parseStoreFile(bytes, &problem);
    if (!values) {
        fuzz::require(!problem.empty(), "a refused store file comes with a reason");
        return;
    }
    const std::string written = formatStoreFile(*values);
    const auto reread = parseStoreFile(written);
    fuzz::require(reread.has_value(), "the writer's own file reads back");
    fuzz::require(*reread == *values, "the values read back are the values written");
    fuzz::require(formatStoreFile(*reread) == written, "the same values always give the same bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkOne(bytes);
    checkOne(sealed(bytes));
    return 0;
}
