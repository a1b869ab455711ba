#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Where a node kind writes the fields of its own that a scene dump shows right after "kind" (a sprite's
// image, a label's text), in the order it writes them. The dump itself writes what every node has.
class NodeFields {
public:
    // A string field; without a value it is written as null.
    virtual void text(std::string_view key, std::optional<std::string_view> value) = 0;
    virtual void flag(std::string_view key, bool value) = 0;

protected:
    ~NodeFields() = default;
};

} // namespace engine
