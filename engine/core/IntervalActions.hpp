#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/core/Action.hpp"

#include <memory>

namespace engine {

// Moves to an absolute position.
class MoveTo final : public IntervalAction {
public:
    static std::unique_ptr<MoveTo> create(double duration, Vec2 target);
    MoveTo(double duration, Vec2 target);
    void update(float t) override;

protected:
    void begin(Node& target) override;

private:
    Vec2 m_from{};
    Vec2 m_to{};
};

// Scales to absolute per-axis targets (not a factor of the current scale).
class ScaleTo final : public IntervalAction {
public:
    static std::unique_ptr<ScaleTo> create(double duration, float scale);
    static std::unique_ptr<ScaleTo> create(double duration, float scaleX, float scaleY);
    ScaleTo(double duration, float scaleX, float scaleY);
    void update(float t) override;

protected:
    void begin(Node& target) override;

private:
    float m_fromX = 1.0f;
    float m_fromY = 1.0f;
    float m_toX = 1.0f;
    float m_toY = 1.0f;
};

// Adds an angle in degrees; positive turns clockwise.
class RotateBy final : public IntervalAction {
public:
    static std::unique_ptr<RotateBy> create(double duration, float degrees);
    RotateBy(double duration, float degrees);
    void update(float t) override;

protected:
    void begin(Node& target) override;

private:
    float m_from = 0.0f;
    float m_delta = 0.0f;
};

// Fades the opacity from its current value to 0.
class FadeOut final : public IntervalAction {
public:
    static std::unique_ptr<FadeOut> create(double duration);
    explicit FadeOut(double duration);
    void update(float t) override;

protected:
    void begin(Node& target) override;

private:
    float m_from = 255.0f;
};

// Moves each colour channel linearly from its start value to the target.
class TintTo final : public IntervalAction {
public:
    static std::unique_ptr<TintTo> create(double duration, Color3B target);
    TintTo(double duration, Color3B target);
    void update(float t) override;

protected:
    void begin(Node& target) override;

private:
    Color3B m_from{};
    Color3B m_to{};
};

// Adds per-channel deltas linearly; each channel wraps modulo 256.
class TintBy final : public IntervalAction {
public:
    static std::unique_ptr<TintBy> create(double duration, int deltaR, int deltaG, int deltaB);
    TintBy(double duration, int deltaR, int deltaG, int deltaB);
    void update(float t) override;

protected:
    void begin(Node& target) override;

private:
    Color3B m_from{};
    int m_deltaR = 0;
    int m_deltaG = 0;
    int m_deltaB = 0;
};

// Does nothing for a while.
class DelayTime final : public IntervalAction {
public:
    static std::unique_ptr<DelayTime> create(double duration);
    explicit DelayTime(double duration);
    void update(float) override {}

protected:
    void begin(Node&) override {}
};

} // namespace engine
