#pragma once

// Reading and showing lines of plain text: what the particle files, the headless scripts and the store
// file share. Bytes, not characters: nothing here decodes UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// Space, tab, carriage return, vertical tab and form feed; not the newline, which ends a line.
[[nodiscard]] constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

[[nodiscard]] constexpr bool isPrintableAscii(unsigned char byte) {
    return byte >= 0x20 && byte < 0x7f;
}

// Without the UTF-8 byte-order mark some editors put before text, when it starts with one.
[[nodiscard]] std::string_view withoutByteOrderMark(std::string_view text);

// Without the blanks at either end.
[[nodiscard]] std::string_view trim(std::string_view line);

// The blank-separated words, in order.
[[nodiscard]] std::vector<std::string_view> words(std::string_view line);

// How escapeBytes writes a byte it does not keep: the marker, then the byte as two hex digits.
struct ByteEscape {
    std::string_view marker;
    bool upperCaseDigits = false;
    bool (*keep)(unsigned char byte) = isPrintableAscii;
};

// For a one-line message: printable ASCII as is, every other byte (control bytes such as ESC, DEL, and
// every byte from 0x80 up) as \xNN in lowercase, so that no byte of the input can move the cursor,
// change colours or break the line of a terminal.
inline constexpr ByteEscape kMessageEscape{"\\x"};

// The bytes with each byte that `style.keep` refuses written as its escape.
[[nodiscard]] std::string escapeBytes(std::string_view bytes, const ByteEscape& style = kMessageEscape);

} // namespace engine::text
