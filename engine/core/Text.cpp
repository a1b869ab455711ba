/*
 * Cuts and escapes text byte by byte. The first three functions return views into the caller's
 * bytes, which must outlive the result; escapeBytes builds a new string.
 */
#include "engine/core/Text.hpp"

namespace engine::text {

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    return text;
}

std::string_view trim(std::string_view line) {
    while (!line.empty() && isBlank(line.front())) {
        line.remove_prefix(1);
    }
    // A line of blanks is already empty here, so this loop does not run.
    while (!line.empty() && isBlank(line.back())) {
        line.remove_suffix(1);
    }
    return line;
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) {
            ++i;
        }
        // Blanks at the end leave i equal to start: "a " gives one word, not an empty second one.
        if (i > start) {
            out.push_back(line.substr(start, i - start));
        }
    }
    return out;
}

std::string escapeBytes(std::string_view bytes, const ByteEscape& style) {
    static constexpr std::string_view kLowerDigits = "0123456789abcdef";
    static constexpr std::string_view kUpperDigits = "0123456789ABCDEF";
    const std::string_view digits = style.upperCaseDigits ? kUpperDigits : kLowerDigits;
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // Where char is signed, 0xE9 would be negative and its shift a bad index; unsigned gives
        // 14 and 9.
        const auto byte = static_cast<unsigned char>(c);
        if (style.keep(byte)) {
            out += c;
        } else {
            // With the default style, ESC (0x1b) has halves 1 and 11, so it becomes \x1b.
            out += style.marker;
            out += digits[byte >> 4];
            out += digits[byte & 0x0fu];
        }
    }
    return out;
}

} // namespace engine::text
