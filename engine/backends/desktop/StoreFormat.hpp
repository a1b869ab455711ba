#pragma once

// The save file of the key-value store, as text (here: the values after a first run):
//
//   pelk-tovin-store 1
//   "Get_Current_Level" i 1
//   "Get_Level" i 0
//   "HINTS" i 3
//   "isRunMoreThanOnce" b 1
//   crc32 6258b871
//
// A header with the format name and version, one `"key" type value` line per key in byte order of the
// keys (type b: value 0 or 1; type i: a decimal 32-bit signed integer), and a last line with the CRC-32
// of every byte before it, as eight lowercase hex digits. Inside the quotes, '%', '"' and every byte
// outside printable ASCII are written as %XX, so any key survives.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::desktop {

enum class StoreType : char { Bool = 'b', Int = 'i' };

struct StoreValue {
    StoreType type = StoreType::Int;
    // 0 or 1 for a boolean.
    int value = 0;
    bool operator==(const StoreValue&) const = default;
};

using StoreValues = std::map<std::string, StoreValue>;

inline constexpr std::string_view kStoreFormatName = "pelk-tovin-store";
inline constexpr int kStoreFormatVersion = 1;

// The whole file for these values; the same values always give the same bytes.
[[nodiscard]] std::string formatStoreFile(const StoreValues& values);

// The values of a store file, or nullopt when the bytes are not a complete, intact file of this version;
// then `problem` (when given) says why in a few words. Takes any bytes: never throws, never reads past them.
[[nodiscard]] std::optional<StoreValues> parseStoreFile(std::string_view bytes,
                                                        std::string* problem = nullptr);

} // namespace engine::desktop
