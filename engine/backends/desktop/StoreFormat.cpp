/*
 * Converts the map of values to the text of a save file and back. Writing builds the header and
 * entry lines, then appends a checksum over them; reading checks the header, version, ending and
 * checksum before it decodes a single entry. Both directions share the escape mark, the plain-byte
 * test and the CRC table, so a change to one of these affects files already written. Nothing is
 * kept between calls, and refused input gives nullopt, not a partial map.
 */
#include "engine/backends/desktop/StoreFormat.hpp"

#include "engine/core/Text.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>

namespace engine::desktop {

namespace {

constexpr std::string_view kChecksumPrefix = "crc32 ";
constexpr std::size_t kChecksumDigits = 8;
constexpr char kQuote = '"';
// Starts a %XX byte: one constant, so the escape the writer puts and the one the reader looks for agree.
constexpr std::string_view kEscapeMark = "%";
constexpr char kEscape = kEscapeMark.front();

// CRC-32 as zip and PNG use it (reflected polynomial 0xEDB88320), so any common tool can check a file.
constexpr std::uint32_t kCrcPolynomial = 0xEDB88320u;

// Entry i is the CRC state left after shifting the single byte i through eight steps, low bit
// first, so crc32 can take a whole byte per lookup.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) {
            c = (c & 1u) != 0 ? kCrcPolynomial ^ (c >> 1) : c >> 1;
        }
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

// Starting from all ones makes leading zero bytes count, and the final inversion belongs to the
// same CRC variant. Empty input gives 0.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        c = kCrcTable[(c ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

// The quote is excluded so that the first quote after the opening one ends a key, and the escape
// mark so that it can only start an escape.
constexpr bool isPlainKeyByte(unsigned char c) {
    return text::isPrintableAscii(c) && c != kQuote && c != kEscape;
}

constexpr text::ByteEscape kKeyEscape{kEscapeMark, true, isPlainKeyByte};

std::string escapeKey(std::string_view key) {
    return text::escapeBytes(key, kKeyEscape);
}

std::optional<int> hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return std::nullopt;
}

// Stricter than plain decoding: a raw byte that the writer would have escaped makes the whole key
// invalid.
std::optional<std::string> unescapeKey(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c != kEscape) {
            if (!isPlainKeyByte(c)) {
                return std::nullopt;
            }
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: for "%4", i is 0 and the size 2, so 0 + 2 >= 2
        // refuses it.
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const auto high = hexDigitValue(text[i + 1]);
        const auto low = hexDigitValue(text[i + 2]);
        if (!high || !low) {
            return std::nullopt;
        }
        // "%22" gives 2 * 16 + 2 = 34, the quote. The skip below covers the two digits, and the
        // loop's own step covers the mark.
        out += static_cast<char>(*high * 16 + *low);
        i += 2;
    }
    return out;
}

// The whole text must be one number: "12x" stops early, "2147483648" is out of range and "+5" is
// not accepted by from_chars, so all three give nullopt.
std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

// The exact length check limits the value to eight hex digits, so it cannot overflow 32 bits.
std::optional<std::uint32_t> parseChecksum(std::string_view line) {
    if (!line.starts_with(kChecksumPrefix) || line.size() != kChecksumPrefix.size() + kChecksumDigits) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char c : line.substr(kChecksumPrefix.size())) {
        // Only the lowercase the writer uses: any other spelling is not a file we wrote.
        const auto digit = hexDigitValue(c);
        if (!digit || (c >= 'A' && c <= 'F')) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint32_t>(*digit);
    }
    return value;
}

std::optional<std::pair<std::string, StoreValue>> parseEntry(std::string_view line) {
    // "key" t v
    if (line.empty() || line.front() != kQuote) {
        return std::nullopt;
    }
    const std::size_t closing = line.find(kQuote, 1);
    if (closing == std::string_view::npos) {
        return std::nullopt;
    }
    auto key = unescapeKey(line.substr(1, closing - 1));
    const std::string_view rest = line.substr(closing + 1);
    constexpr std::size_t kTypeAt = 1;
    constexpr std::size_t kValueAt = 3;
    // For ` i 3` the type is at 1 and the value starts at 3. The size is tested before any
    // indexing, and must exceed 3 so that the value has at least one character.
    if (!key || rest.size() <= kValueAt || rest[0] != ' ' || rest[kValueAt - 1] != ' ') {
        return std::nullopt;
    }
    const std::string_view valueText = rest.substr(kValueAt);
    StoreValue value;
    if (rest[kTypeAt] == static_cast<char>(StoreType::Bool)) {
        if (valueText != "0" && valueText != "1") {
            return std::nullopt;
        }
        value = {StoreType::Bool, valueText == "1" ? 1 : 0};
    } else if (rest[kTypeAt] == static_cast<char>(StoreType::Int)) {
        const auto number = parseInt(valueText);
        if (!number) {
            return std::nullopt;
        }
        value = {StoreType::Int, *number};
    } else {
        return std::nullopt;
    }
    return std::pair{std::move(*key), value};
}

// Makes each refusal a single return; the reason is dropped when the caller gave no `problem`.
std::optional<StoreValues> fail(std::string* problem, std::string why) {
    if (problem != nullptr) {
        *problem = std::move(why);
    }
    return std::nullopt;
}

std::string headerLine(int version) {
    return std::string(kStoreFormatName) + ' ' + std::to_string(version);
}

} // namespace

// The map iterates in key order, which makes the bytes repeatable; FileKeyValueStore::flush
// compares them to skip a save when nothing changed.
std::string formatStoreFile(const StoreValues& values) {
    std::string out = headerLine(kStoreFormatVersion) + '\n';
    for (const auto& [key, value] : values) {
        out += kQuote;
        out += escapeKey(key);
        out += kQuote;
        out += ' ';
        out += static_cast<char>(value.type);
        out += ' ';
        out += std::to_string(value.value);
        out += '\n';
    }
    std::array<char, kChecksumDigits + 1> digits{};
    // Taken before the checksum prefix is appended, so it covers exactly the header and entries.
    // The zero padding keeps the fixed width that parseChecksum demands.
    std::snprintf(digits.data(), digits.size(), "%08x", static_cast<unsigned>(crc32(out)));
    out += kChecksumPrefix;
    out += digits.data();
    out += '\n';
    return out;
}

std::optional<StoreValues> parseStoreFile(std::string_view bytes, std::string* problem) {
    if (bytes.empty()) {
        return fail(problem, "the file is empty");
    }
    const std::size_t headerEnd = bytes.find('\n');
    // Without a newline, headerEnd is npos and the header is the whole input, so a version can
    // still be read from it.
    const std::string_view header = bytes.substr(0, headerEnd);
    const std::string namePrefix = std::string(kStoreFormatName) + ' ';
    const auto version =
        header.starts_with(namePrefix) ? parseInt(header.substr(namePrefix.size())) : std::nullopt;
    if (!version) {
        return fail(problem, headerEnd == std::string_view::npos ? "it is cut short in its header"
                                                                 : "it is not a store file (unknown header)");
    }
    // The version is checked before the checksum: a later format may check itself differently.
    if (*version != kStoreFormatVersion) {
        return fail(problem, "format version " + std::to_string(*version) +
                                 " is not supported (this build reads " +
                                 std::to_string(kStoreFormatVersion) + ")");
    }
    // Reached by a version 1 header that lacks its newline; past this point headerEnd is a real
    // position.
    if (headerEnd == std::string_view::npos) {
        return fail(problem, "it is cut short in its header");
    }
    if (bytes.back() != '\n') {
        return fail(problem, "it is cut short (no complete checksum line at the end)");
    }
    // The search starts before the final newline to find the one ending the previous line. With
    // only a header there is none, and npos + 1 wraps to 0, which the next test refuses.
    const std::size_t lastLineStart = bytes.rfind('\n', bytes.size() - 2) + 1;
    if (lastLineStart <= headerEnd) {
        return fail(problem, "it is cut short (no checksum line)");
    }
    const auto stored = parseChecksum(bytes.substr(lastLineStart, bytes.size() - 1 - lastLineStart));
    if (!stored) {
        return fail(problem, "it is cut short or damaged (no valid checksum line at the end)");
    }
    const std::string_view checked = bytes.substr(0, lastLineStart);
    if (*stored != crc32(checked)) {
        return fail(problem, "it is damaged (the checksum does not match)");
    }

    StoreValues values;
    std::size_t lineStart = headerEnd + 1;
    int lineNumber = 2;
    while (lineStart < checked.size()) {
        // `checked` ends with a newline, so this search always finds one. A blank line is refused
        // by parseEntry, while a file with no entries gives an empty map.
        const std::size_t lineEnd = checked.find('\n', lineStart);
        auto entry = parseEntry(checked.substr(lineStart, lineEnd - lineStart));
        if (!entry) {
            return fail(problem, "line " + std::to_string(lineNumber) + " is not a valid entry");
        }
        // Keys are compared after unescaping, so "A" and "%41" count as the same key.
        if (!values.emplace(std::move(*entry)).second) {
            return fail(problem, "line " + std::to_string(lineNumber) + " repeats a key");
        }
        lineStart = lineEnd + 1;
        ++lineNumber;
    }
    return values;
}

} // namespace engine::desktop
