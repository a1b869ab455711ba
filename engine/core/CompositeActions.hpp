#pragma once

#include "engine/core/Action.hpp"

#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

// The members of a sequence or a spawn, in the order given.
template <typename... Actions>
std::vector<std::unique_ptr<Action>> actionList(std::unique_ptr<Actions>... actions) {
    std::vector<std::unique_ptr<Action>> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

} // namespace detail

// Runs its actions one after another; time left over by one member starts the next in the same step.
class Sequence final : public Action {
public:
    template <typename... Actions>
    static std::unique_ptr<Sequence> create(std::unique_ptr<Actions>... actions) {
        return std::make_unique<Sequence>(detail::actionList(std::move(actions)...));
    }
    explicit Sequence(std::vector<std::unique_ptr<Action>> actions);

    void start(Node& target) override;
    double step(double dt) override;
    [[nodiscard]] bool isDone() const override;
    [[nodiscard]] double duration() const override;

private:
    std::vector<std::unique_ptr<Action>> m_actions;
    std::size_t m_current = 0;
    Node* m_target = nullptr;
};

// Runs its actions together; lasts as long as its longest member.
class Spawn final : public Action {
public:
    template <typename... Actions>
    static std::unique_ptr<Spawn> create(std::unique_ptr<Actions>... actions) {
        return std::make_unique<Spawn>(detail::actionList(std::move(actions)...));
    }
    explicit Spawn(std::vector<std::unique_ptr<Action>> actions);

    void start(Node& target) override;
    double step(double dt) override;
    [[nodiscard]] bool isDone() const override;
    [[nodiscard]] double duration() const override;

private:
    std::vector<std::unique_ptr<Action>> m_actions;
};

// Starts its action again each time it ends, without end.
class RepeatForever final : public Action {
public:
    static std::unique_ptr<RepeatForever> create(std::unique_ptr<Action> action);
    explicit RepeatForever(std::unique_ptr<Action> action);

    void start(Node& target) override;
    double step(double dt) override;
    [[nodiscard]] bool isDone() const override { return false; }
    [[nodiscard]] double duration() const override { return kForever; }
    // Completed cycles so far (for tests and dumps).
    [[nodiscard]] long cycles() const { return m_cycles; }

private:
    std::unique_ptr<Action> m_action;
    Node* m_target = nullptr;
    long m_cycles = 0;
};

} // namespace engine
