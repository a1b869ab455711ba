#pragma once

#include <string>
#include <string_view>

namespace engine {

// The values a stored integer can sensibly hold, as the game that stores it knows them. A store that
// reads back a value outside (a file edited by hand) brings it to the nearer end.
struct StoredIntRange {
    std::string_view key;
    int lowest = 0;
    int highest = 0;
};

// The persistent key-value store: values live in memory and reach the disk on flush().
// A missing key reads as false or 0.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    [[nodiscard]] virtual bool getBool(const std::string& key) const = 0;
    [[nodiscard]] virtual int getInt(const std::string& key) const = 0;
    virtual void setBool(const std::string& key, bool value) = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void flush() = 0;
};

} // namespace engine
