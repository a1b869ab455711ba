#include "engine/core/CompositeActions.hpp"

#include "engine/core/Node.hpp"

#include <algorithm>

namespace engine {

Sequence::Sequence(std::vector<std::unique_ptr<Action>> actions)
    : m_actions(std::move(actions)) {
    std::erase_if(m_actions, [](const std::unique_ptr<Action>& action) { return !action; });
}

void Sequence::start(Node& target) {
    m_target = &target;
    m_current = 0;
    // Later members start when their turn comes, so they read the values their predecessors left.
    if (!m_actions.empty()) {
        m_actions.front()->start(target);
    }
}

double Sequence::step(double dt) {
    if (m_target == nullptr) {
        return dt;
    }
    double left = dt;
    while (m_current < m_actions.size()) {
        Action& current = *m_actions[m_current];
        left = current.step(left);
        if (!current.isDone()) {
            return 0.0;
        }
        ++m_current;
        // Even with nothing left over, the next member is stepped: one that takes no time ends here too.
        if (m_current < m_actions.size()) {
            m_actions[m_current]->start(*m_target);
        }
    }
    return left;
}

bool Sequence::isDone() const {
    return m_current >= m_actions.size();
}

double Sequence::duration() const {
    double total = 0.0;
    for (const auto& action : m_actions) {
        total += action->duration();
    }
    return total;
}

Spawn::Spawn(std::vector<std::unique_ptr<Action>> actions)
    : m_actions(std::move(actions)) {
    std::erase_if(m_actions, [](const std::unique_ptr<Action>& action) { return !action; });
}

void Spawn::start(Node& target) {
    for (auto& action : m_actions) {
        action->start(target);
    }
}

double Spawn::step(double dt) {
    // What the longest member still needed decides what is left over; members that ended in an earlier
    // step need nothing.
    double left = dt;
    for (auto& action : m_actions) {
        if (action->isDone()) {
            continue;
        }
        const double actionLeft = action->step(dt);
        left = action->isDone() ? std::min(left, actionLeft) : 0.0;
    }
    return isDone() ? left : 0.0;
}

bool Spawn::isDone() const {
    return std::all_of(m_actions.begin(), m_actions.end(),
                       [](const std::unique_ptr<Action>& action) { return action->isDone(); });
}

double Spawn::duration() const {
    double longest = 0.0;
    for (const auto& action : m_actions) {
        longest = std::max(longest, action->duration());
    }
    return longest;
}

std::unique_ptr<RepeatForever> RepeatForever::create(std::unique_ptr<Action> action) {
    return std::make_unique<RepeatForever>(std::move(action));
}

RepeatForever::RepeatForever(std::unique_ptr<Action> action)
    : m_action(std::move(action)) {}

void RepeatForever::start(Node& target) {
    m_target = &target;
    m_cycles = 0;
    if (m_action) {
        m_action->start(target);
    }
}

double RepeatForever::step(double dt) {
    if (!m_action || m_target == nullptr) {
        return 0.0;
    }
    double left = dt;
    for (;;) {
        const double before = left;
        left = m_action->step(left);
        if (!m_action->isDone()) {
            return 0.0;
        }
        ++m_cycles;
        m_action->start(*m_target);
        // A cycle that used no time would otherwise repeat without end within this one step.
        if (left <= 0.0 || left >= before) {
            return 0.0;
        }
    }
}

} // namespace engine
