#pragma once

#include "engine/core/Node.hpp"

#include <optional>
#include <string_view>

namespace engine {

struct Touch;

// A full-screen node that screens derive from. Its touch handlers are virtual so that a listener bound to
// them reaches the subclass's overrides.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    [[nodiscard]] std::string_view kind() const override { return "layer"; }

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

    // How scene dumps name this screen (the game's screen class) and which level it plays, if any.
    [[nodiscard]] virtual std::string_view screenName() const { return "layer"; }
    [[nodiscard]] virtual std::optional<int> screenLevel() const { return std::nullopt; }
};

} // namespace engine
