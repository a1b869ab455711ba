#pragma once

#include <limits>

namespace engine {

class Node;

// An animation step run on one node. Actions are stepped with the time they are given and hand back
// the part they did not use, so that the next member of a sequence starts within the same frame and
// the end state does not depend on the step size.
class Action {
public:
    Action() = default;
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // Begins (or begins again, for repeats) on the target; reads the target's start values.
    virtual void start(Node& target) = 0;
    // Advances by dt seconds and returns the unused part of dt (0 unless the action finished within it).
    virtual double step(double dt) = 0;
    [[nodiscard]] virtual bool isDone() const = 0;
    // Total length in seconds; infinity for an action that never ends.
    [[nodiscard]] virtual double duration() const = 0;
};

// An action with a fixed duration whose effect is a function of its progress t in [0, 1].
class IntervalAction : public Action {
public:
    explicit IntervalAction(double duration);

    void start(Node& target) override;
    double step(double dt) override;
    [[nodiscard]] bool isDone() const override { return m_done; }
    [[nodiscard]] double duration() const override { return m_duration; }

    // Applies the effect at progress t (0 at the start, 1 at the end; easings may overshoot).
    virtual void update(float t) = 0;

protected:
    // Reads the start values from the target; called by start().
    virtual void begin(Node& target) = 0;
    [[nodiscard]] Node* target() const { return m_target; }

private:
    friend class EaseAction;
    Node* m_target = nullptr;
    double m_duration = 0.0;
    double m_elapsed = 0.0;
    bool m_done = false;
};

inline constexpr double kForever = std::numeric_limits<double>::infinity();

} // namespace engine
