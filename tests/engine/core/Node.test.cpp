/*
 * Pins down the geometry, drawing order, visibility and ownership of nodes, mostly through tables
 * of cases. The box tests set a node's size, anchor, position, scale and rotation and compare
 * boundingBox() with values worked out by hand. The order tests build a tree of NamedNode objects
 * that write to a shared log when drawn, then compare that log with the expected sequence after
 * one visit(). The ownership test counts live nodes before, during and after a small tree's life.
 */
#include "engine/core/Node.hpp"

#include "engine/backends/memory/MemoryServices.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace engine {
// For readable failures of the box tables.
void PrintTo(const Rect& r, std::ostream* out) {
    *out << "(" << r.minX << ", " << r.minY << ")-(" << r.maxX << ", " << r.maxY << ")";
}
} // namespace engine

namespace {

// Rotated boxes go through sines and cosines in floating point, so exact equality would fail on
// rounding.
constexpr float kBoxTolerance = 1e-3f;
// Half the diagonal of a 100 x 100 square: how far a square turned by 45 degrees reaches from its centre.
constexpr float kHalfDiagonal = 70.710678f;

// The inputs of one transform and the box it must give. PrintTo is a friend defined in the class
// so that GoogleTest finds it by argument-dependent lookup and prints the name.
struct BoxCase {
    const char* name;
    friend void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }
    engine::Size size;
    engine::Vec2 anchor;
    engine::Vec2 position;
    float scaleX;
    float scaleY;
    float rotation;
    engine::Rect expected;
};

class NodeBoundingBox : public testing::TestWithParam<BoxCase> {};

TEST_P(NodeBoundingBox, IsTheTransformedContentInTheParentsSpace) {
    const BoxCase& c = GetParam();
    // The node has no parent, so the test owns it; position is still read as a point in the space
    // a parent would provide.
    auto node = std::make_unique<engine::Node>();
    node->setContentSize(c.size);
    node->setAnchorPoint(c.anchor);
    node->setPosition(c.position);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);

    const engine::Rect box = node->boundingBox();
    EXPECT_NEAR(box.minX, c.expected.minX, kBoxTolerance) << testing::PrintToString(box);
    EXPECT_NEAR(box.minY, c.expected.minY, kBoxTolerance) << testing::PrintToString(box);
    EXPECT_NEAR(box.maxX, c.expected.maxX, kBoxTolerance) << testing::PrintToString(box);
    EXPECT_NEAR(box.maxY, c.expected.maxY, kBoxTolerance) << testing::PrintToString(box);
}

constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// Unturned, a side lies at position - anchor * size * scale: for ScalePerAxis, 200 - 0.5 * 100 * 2
// = 100 and 100 - 0.5 * 50 * 0.5 = 87.5. QuarterTurnOfAScaledNode fixes the order, scale before
// rotation: 100 x 50 grows to 200 x 50 and then turns to 50 x 200. Turning first would give 100 x
// 100.
INSTANTIATE_TEST_SUITE_P(
    Node, NodeBoundingBox,
    testing::Values(
        BoxCase{"CentredByDefaultAnchor", {100, 50}, kCentre, {200, 100}, 1, 1, 0, {150, 75, 250, 125}},
        BoxCase{"AnchorBottomLeft", {100, 50}, {0, 0}, {10, 20}, 1, 1, 0, {10, 20, 110, 70}},
        BoxCase{"AnchorTopRight", {100, 50}, {1, 1}, {200, 100}, 1, 1, 0, {100, 50, 200, 100}},
        BoxCase{"ScalePerAxis", {100, 50}, kCentre, {200, 100}, 2.0f, 0.5f, 0, {100, 87.5f, 300, 112.5f}},
        BoxCase{"ScalePerAxisAroundTheAnchor", {100, 50}, {0, 0}, {10, 20}, 0.5f, 3.0f, 0, {10, 20, 60, 170}},
        BoxCase{"ScaleZero", {100, 50}, kCentre, {200, 100}, 0, 0, 0, {200, 100, 200, 100}},
        BoxCase{"QuarterTurnSwapsTheSides", {100, 50}, kCentre, {200, 100}, 1, 1, 90, {175, 50, 225, 150}},
        // Clockwise in a y-up space: the right edge swings down below the anchor.
        BoxCase{"QuarterTurnIsClockwise", {100, 50}, {0, 0}, {0, 0}, 1, 1, 90, {0, -100, 50, 0}},
        BoxCase{"NegativeQuarterTurnIsAntiClockwise", {100, 50}, {0, 0}, {0, 0}, 1, 1, -90, {-50, 0, 0, 100}},
        BoxCase{"EighthTurnReachesTheDiagonal",
                {100, 100},
                kCentre,
                {0, 0},
                1,
                1,
                45,
                {-kHalfDiagonal, -kHalfDiagonal, kHalfDiagonal, kHalfDiagonal}},
        BoxCase{"QuarterTurnOfAScaledNode", {100, 50}, kCentre, {0, 0}, 2.0f, 1.0f, 90, {-25, -100, 25, 100}},
        BoxCase{"HalfTurn", {100, 50}, kCentre, {200, 100}, 1, 1, 180, {150, 75, 250, 125}}),
    test_support::CaseName{});

struct HitCase {
    const char* name;
    friend void PrintTo(const HitCase& c, std::ostream* out) { *out << c.name; }
    engine::Vec2 point;
    bool inside;
};

class NodeHitTest : public testing::TestWithParam<HitCase> {};

// A 100 x 50 node centred on (200, 100) covers (150, 75)-(250, 125), its border included.
TEST_P(NodeHitTest, BoundingBoxContainsItsEdges) {
    const HitCase& c = GetParam();
    auto node = std::make_unique<engine::Node>();
    node->setContentSize({100, 50});
    // No anchor is set, so the expected box also depends on the default being the centre: 200 - 50
    // = 150 on the left, 100 - 25 = 75 at the bottom.
    node->setPosition(200, 100);
    EXPECT_EQ(node->boundingBox().containsPoint(c.point), c.inside);
}

// Points on the border count as inside on all four sides, while 0.01 beyond it is already outside.
INSTANTIATE_TEST_SUITE_P(
    Node, NodeHitTest,
    testing::Values(HitCase{"Centre", {200, 100}, true}, HitCase{"BottomLeftCorner", {150, 75}, true},
                    HitCase{"TopRightCorner", {250, 125}, true}, HitCase{"LeftEdge", {150, 100}, true},
                    HitCase{"TopEdge", {200, 125}, true}, HitCase{"JustLeft", {149.99f, 100}, false},
                    HitCase{"JustAbove", {200, 125.01f}, false},
                    HitCase{"OutsideACorner", {251, 126}, false}),
    test_support::CaseName{});

// A node that notes its name in a shared log when it is drawn.
class NamedNode final : public engine::Node {
public:
    // Keeps a reference to the log, which must outlive the node; the tests declare the log before
    // the tree for that reason.
    NamedNode(std::string name, std::vector<std::string>& drawLog)
        : m_name(std::move(name))
        , m_drawLog(drawLog) {}
    [[nodiscard]] const std::string& name() const { return m_name; }
    // Logs instead of drawing, so the renderer and the transform do not matter to these tests. A
    // const method may do this because the log is held by reference.
    void draw(engine::Renderer&, const engine::Affine&) const override { m_drawLog.push_back(m_name); }

private:
    std::string m_name;
    std::vector<std::string>& m_drawLog;
};

// One change to a parent's children: add a new child with a z-order, or move an existing one.
struct ZOp {
    enum class Kind { Add, SetZ } kind;
    std::string name;
    int z;
};

// Short builders that let the tables below read as a list of steps.
ZOp add(std::string name, int z) {
    return {ZOp::Kind::Add, std::move(name), z};
}
ZOp setZ(std::string name, int z) {
    return {ZOp::Kind::SetZ, std::move(name), z};
}

// The steps to apply in turn and the drawing order they must leave. Names have to be unique within
// a case, since a SetZ step finds its child by name.
struct OrderCase {
    const char* name;
    friend void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }
    std::vector<ZOp> ops;
    // Children in drawing order; the parent itself draws after its negative-z children.
    std::vector<std::string> order;
};

class NodeDrawingOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(NodeDrawingOrder, FollowsZOrderThenArrival) {
    const OrderCase& c = GetParam();
    std::vector<std::string> drawLog;
    auto parent = std::make_unique<NamedNode>("parent", drawLog);
    for (const ZOp& op : c.ops) {
        if (op.kind == ZOp::Kind::Add) {
            // The parent takes ownership of the new node, so nothing here deletes it.
            parent->addChild(new NamedNode(op.name, drawLog), op.z);
            continue;
        }
        for (engine::Node* child : parent->children()) {
            // The cast holds because this test adds only NamedNode children.
            if (static_cast<NamedNode*>(child)->name() == op.name) {
                child->setLocalZOrder(op.z);
                // Leave the loop at once: the new z-order can rearrange the very list being
                // walked.
                break;
            }
        }
    }

    std::vector<std::string> childOrder;
    for (const engine::Node* child : parent->children()) {
        childOrder.push_back(static_cast<const NamedNode*>(child)->name());
    }
    std::vector<std::string> expectedChildren = c.order;
    // children() does not hold the parent itself, so its name is taken out before the comparison.
    std::erase(expectedChildren, "parent");
    EXPECT_EQ(childOrder, expectedChildren) << "children() stays sorted";

    engine::memory::RecordingRenderer renderer;
    // Draws the negative-z children, then the parent, then the rest, which is why the log includes
    // the parent's own place.
    parent->visit(renderer, engine::Affine{});
    EXPECT_EQ(drawLog, c.order);
}

// Equal z falls back to arrival, and setting a z counts as arriving again, even with an unchanged
// value: a, b, c followed by setZ of a to 0 draws b, c, a. In the last case b reaches z 1 after a
// but before c is added, hence a, b, c.
INSTANTIATE_TEST_SUITE_P(Node, NodeDrawingOrder,
                         testing::Values(OrderCase{"EqualZByArrival",
                                                   {add("a", 0), add("b", 0), add("c", 0)},
                                                   {"parent", "a", "b", "c"}},
                                         OrderCase{"ZFirstThenArrival",
                                                   {add("a", 0), add("b", 5), add("c", -1), add("d", 0),
                                                    add("e", 5), add("f", -1)},
                                                   {"c", "f", "parent", "a", "d", "b", "e"}},
                                         OrderCase{"SetSameZCountsAsArrivingNow",
                                                   {add("a", 0), add("b", 0), add("c", 0), setZ("a", 0)},
                                                   {"parent", "b", "c", "a"}},
                                         OrderCase{"SetLowerZMovesBehind",
                                                   {add("a", 0), add("b", 0), add("c", 0), setZ("c", -2)},
                                                   {"c", "parent", "a", "b"}},
                                         OrderCase{"SetHigherZMovesInFront",
                                                   {add("a", 0), add("b", 3), add("c", 3), setZ("a", 3)},
                                                   {"parent", "b", "c", "a"}},
                                         OrderCase{"MovedThenLaterArrivalGoesOnTop",
                                                   {add("a", 1), add("b", 0), setZ("b", 1), add("c", 1)},
                                                   {"parent", "a", "b", "c"}}),
                         test_support::CaseName{});

TEST(Node, InvisibleNodeDrawsNeitherItselfNorItsChildren) {
    std::vector<std::string> drawLog;
    auto root = std::make_unique<NamedNode>("root", drawLog);
    auto* hidden = new NamedNode("hidden", drawLog);
    // The child stays visible itself; it is missing from the log only because its parent is
    // hidden.
    hidden->addChild(new NamedNode("child", drawLog));
    root->addChild(hidden);
    hidden->setVisible(false);

    engine::memory::RecordingRenderer renderer;
    root->visit(renderer, engine::Affine{});
    EXPECT_EQ(drawLog, (std::vector<std::string>{"root"}));
}

TEST(Node, ParentOwnsItsChildren) {
    // Compared as a difference, so nodes alive elsewhere in the process do not disturb the count.
    const std::size_t baseline = engine::Node::liveCount();
    {
        // Only root is held by a smart pointer. When the scope ends, its destruction must take the
        // child and the grandchild with it, or the count stays above the baseline.
        auto root = std::make_unique<engine::Node>();
        auto* child = new engine::Node();
        child->addChild(new engine::Node());
        root->addChild(child);
        EXPECT_EQ(engine::Node::liveCount(), baseline + 3);
    }
    EXPECT_EQ(engine::Node::liveCount(), baseline);
}

} // namespace
