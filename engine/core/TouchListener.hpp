#pragma once

#include <functional>
#include <memory>

namespace engine {

struct Touch;

// A one-by-one touch listener: it claims a touch by returning true from onTouchBegan; the touch's moves and
// its end then go to it. A swallowing listener that claims a touch keeps it from every listener behind it.
class TouchListener {
public:
    static std::unique_ptr<TouchListener> create() { return std::make_unique<TouchListener>(); }

    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    [[nodiscard]] bool swallowTouches() const { return m_swallow; }

private:
    bool m_swallow = false;
};

} // namespace engine
