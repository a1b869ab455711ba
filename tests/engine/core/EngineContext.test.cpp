/*
 * Pins down which node operations need a running engine and what happens to nodes around an
 * engine's lifetime. A MemoryDriver brings an engine up for as long as it is in scope, and
 * EngineContext::running() is null without one. The tests compare Node::liveCount() with a
 * baseline taken at their start, so a node left behind by a throw or by a late destruction shows
 * up as a difference.
 */
#include "engine/core/EngineContext.hpp"

#include "engine/backends/memory/MemoryDriver.hpp"
#include "engine/core/Label.hpp"
#include "engine/core/Layer.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/ParticleSystem.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Sprite.hpp"
#include "tests/support/CaseName.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

using engine::memory::MemoryDriver;

// One operation that must throw when no engine runs. The callable builds what it needs itself, so
// its locals are unwound before the live count is read again.
struct NeedCase {
    const char* name;
    std::function<void()> ask;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const NeedCase& c, std::ostream* out) {
    *out << c.name;
}

class WithoutAnEngine : public ::testing::TestWithParam<NeedCase> {};

// Asking for what only a running engine has is a mistake of the caller: it is said at once, and the
// half-made node is not left behind, rather than a node that silently lacks its picture or its pool.
TEST_P(WithoutAnEngine, WhatANodeTakesFromTheEngineIsRefusedAndNothingLeaks) {
    // The cases mean nothing while an engine runs, so the test stops here instead of going on to
    // the throw check.
    ASSERT_EQ(engine::EngineContext::running(), nullptr);
    const std::size_t baseline = engine::Node::liveCount();
    EXPECT_THROW(GetParam().ask(), std::logic_error);
    EXPECT_EQ(engine::Node::liveCount(), baseline);
}

INSTANTIATE_TEST_SUITE_P(
    EngineContext, WithoutAnEngine,
    ::testing::Values(NeedCase{"NodeFactory", [] { (void)engine::Node::create(); }},
                      NeedCase{"Sprite", [] { (void)engine::Sprite::create("a.png"); }},
                      NeedCase{"Label",
                               [] { (void)engine::Label::createWithTTF("1", "fonts/arial.ttf", 20); }},
                      NeedCase{"ParticleSystem", [] { (void)engine::ParticleSystem::create("a.plist"); }},
                      NeedCase{"Layer", [] { (void)engine::Layer::create(); }},
                      NeedCase{"Scene", [] { (void)engine::Scene::create(); }},
                      NeedCase{"Autorelease",
                               [] {
                                   // A local node is destroyed as the exception unwinds, which
                                   // brings the live count back to the baseline.
                                   engine::Node node;
                                   node.autorelease();
                               }},
                      NeedCase{"RemoveFromParent",
                               [] {
                                   engine::Node parent;
                                   auto child = std::make_unique<engine::Node>();
                                   parent.addChild(child.get());
                                   // release() gives up the unique_ptr's hold before the call is
                                   // made, so the pointer does not delete a node that was already
                                   // handed to the parent. The count afterwards still requires the
                                   // child to be gone.
                                   child.release()->removeFromParent();
                               }}),
    test_support::CaseName{});

// Constructing a node directly, unlike Node::create(), works without an engine, and the node is
// not marked as autoreleased.
TEST(EngineContext, APlainNodeNeedsNoEngine) {
    auto root = std::make_unique<engine::Node>();
    root->addChild(new engine::Node(), 2);
    root->setPosition(10, 20);
    EXPECT_EQ(root->children().size(), 1u);
    EXPECT_FALSE(root->isAutoreleased());
}

TEST(EngineContext, ANodeKeptPastItsEngineGivesNothingBackWhenItGoes) {
    const std::size_t baseline = engine::Node::liveCount();
    // Declared outside the block that holds the driver, so the root and its three children outlive
    // the engine.
    auto root = std::make_unique<engine::Node>();
    {
        MemoryDriver driver;
        root->addChild(engine::Sprite::create("a.png"));
        root->addChild(engine::Label::createWithTTF("12", "fonts/arial.ttf", 20));
        root->addChild(engine::ParticleSystem::create("a.plist"));
        driver.step();
    }
    EXPECT_EQ(engine::EngineContext::running(), nullptr);
    // The pictures went with the engine's cache; destroying their nodes must not reach for it.
    root.reset();
    EXPECT_EQ(engine::Node::liveCount(), baseline);
}

TEST(EngineContext, OneEngineAtATime) {
    MemoryDriver first;
    EXPECT_THROW(MemoryDriver second, std::logic_error);
    EXPECT_NE(engine::EngineContext::running(), nullptr) << "the refused engine leaves the first running";
    // Scene::create() throws without an engine, so a scene here shows that the first engine still
    // works and is not merely registered.
    EXPECT_NE(engine::Scene::create(), nullptr);
}

} // namespace
