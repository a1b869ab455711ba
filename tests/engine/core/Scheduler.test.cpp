// The timers of nodes, as the director ticks them: Node::schedule, scheduleOnce and unschedule.
#include "engine/backends/memory/MemoryDriver.hpp"
#include "engine/core/IntervalActions.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Scene.hpp"
#include "tests/support/CaseName.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A running scene, a frame counter, and the frames in which each timer key ran.
class TimerScript {
public:
    // Runs the scene before any setup code sees it, so timers registered at frame 0 already belong
    // to a running scene. m_driver is a member and therefore complete when this body asks it for
    // the director.
    TimerScript() {
        m_scene = engine::Scene::create();
        m_driver.engine().director().runWithScene(m_scene);
    }

    [[nodiscard]] engine::Scene& scene() { return *m_scene; }
    // A callback that notes the current frame under `key`.
    engine::TimerCallback record(const std::string& key) {
        // The key is copied into the callback, but m_frame is read only when the timer fires. The
        // entry in m_runs appears with the first run, so a timer that did not fire has no key at
        // all instead of an empty list.
        return [this, key](float) { m_runs[key].push_back(m_frame); };
    }
    // Something to do between frames, after frame `frame` has been stepped.
    void after(int frame, std::function<void()> change) { m_between.emplace(frame, std::move(change)); }
    // Steps the given number of frames and applies the planned changes in the gaps between them. A
    // change planned after frame 30 runs once frame 30 is done and before frame 31. The loop of
    // run(180) starting at 0 looks up gaps 0 to 179, so a change planned after frame 180 would
    // wait for another call.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Changes planned for the same frame run in the order they were added, because a
            // multimap keeps equal keys in insertion order.
            for (auto [it, end] = m_between.equal_range(m_frame); it != end; ++it) {
                it->second();
            }
            // Counted up before the step, so callbacks running inside the step see the number of
            // their own frame; the first one is 1.
            ++m_frame;
            m_driver.step();
        }
    }
    [[nodiscard]] int frame() const { return m_frame; }
    [[nodiscard]] const std::map<std::string, std::vector<int>>& runs() const { return m_runs; }

private:
    // Declared first, so it is built before the other members and destroyed after them.
    engine::memory::MemoryDriver m_driver;
    engine::Scene* m_scene = nullptr;
    // Frames stepped so far. It only grows, so each planned change is reached at most once
    // although m_between is not emptied.
    int m_frame = 0;
    std::multimap<int, std::function<void()>> m_between;
    std::map<std::string, std::vector<int>> m_runs;
};

using Runs = std::map<std::string, std::vector<int>>;

// One row of the table: what to register, how long to run, and which frames each key must have run
// in.
struct TimerCase {
    const char* name;
    // GoogleTest finds this overload through the argument's type and prints the case name instead
    // of the raw bytes of the struct.
    friend void PrintTo(const TimerCase& c, std::ostream* out) { *out << c.name; }
    // Registers the timers at frame 0 (and may plan changes between later frames).
    std::function<void(TimerScript&)> setup;
    int frames;
    // Compared as a whole map, so a key that must not run is left out here.
    Runs expected;
};

// Holds no state of its own; every case builds a fresh TimerScript in the test body.
class NodeTimers : public testing::TestWithParam<TimerCase> {};

TEST_P(NodeTimers, RunInTheExpectedFrames) {
    const TimerCase& c = GetParam();
    TimerScript script;
    // Setup lambdas keep references to this script in timers and planned changes, so it has to
    // stay alive until run() returns.
    c.setup(script);
    script.run(c.frames);
    EXPECT_EQ(script.runs(), c.expected);
}

// Multiples of `frames` up to and including `until`: every(30, 180) gives 30, 60, 90, 120, 150,
// 180. `frames` must be positive, or the loop would not advance towards its end.
std::vector<int> every(int frames, int until) {
    std::vector<int> out;
    for (int f = frames; f <= until; f += frames) {
        out.push_back(f);
    }
    return out;
}

// Frames are 1/60 s: 60 frames make one second.
INSTANTIATE_TEST_SUITE_P(
    Scheduler, NodeTimers,
    testing::Values(TimerCase{"RepeatingFirstRunsOneIntervalAfterRegistration",
                              [](TimerScript& s) { s.scene().schedule("tick", s.record("tick"), 1.0); }, 180,
                              Runs{{"tick", {60, 120, 180}}}},
                    TimerCase{"HalfSecondInterval",
                              [](TimerScript& s) { s.scene().schedule("tick", s.record("tick"), 0.5); }, 180,
                              Runs{{"tick", every(30, 180)}}},
                    TimerCase{"FifthOfASecondInterval",
                              [](TimerScript& s) { s.scene().schedule("tick", s.record("tick"), 0.2); }, 180,
                              Runs{{"tick", every(12, 180)}}},
                    TimerCase{"ZeroIntervalRunsOnceAFrame",
                              [](TimerScript& s) { s.scene().schedule("tick", s.record("tick"), 0.0); }, 5,
                              Runs{{"tick", {1, 2, 3, 4, 5}}}},
                    TimerCase{"RegisteredLaterCountsFromItsRegistration",
                              [](TimerScript& s) {
                                  // The first frame that counts is 11, so the 60 frames of one
                                  // second end in frame 70, and the next run is in 130. A third
                                  // would fall in 190, past the end.
                                  s.after(10, [&s] { s.scene().schedule("tick", s.record("tick"), 1.0); });
                              },
                              180, Runs{{"tick", {70, 130}}}},
                    TimerCase{"ReRegisteringKeepsTheGatheredTime",
                              [](TimerScript& s) {
                                  s.scene().schedule("tick", s.record("tick"), 1.0);
                                  // The 30 frames gathered under the first registration still
                                  // count. The timer is due in frame 60; a restart from zero would
                                  // make it 90.
                                  s.after(30, [&s] { s.scene().schedule("tick", s.record("tick"), 1.0); });
                              },
                              180, Runs{{"tick", {60, 120, 180}}}},
                    TimerCase{"ReRegisteringWithAShorterIntervalOnlyChangesTheInterval",
                              [](TimerScript& s) {
                                  s.scene().schedule("tick", s.record("tick"), 1.0);
                                  // 0.75 s is 45 frames and 30 are already gathered, so 15 more
                                  // are enough: the run comes in frame 45, not 75.
                                  s.after(30, [&s] { s.scene().schedule("tick", s.record("tick"), 0.75); });
                              },
                              180, Runs{{"tick", {45, 90, 135, 180}}}},
                    TimerCase{"ReRegisteringWithALongerInterval",
                              [](TimerScript& s) {
                                  s.scene().schedule("tick", s.record("tick"), 1.0);
                                  // Two seconds are 120 frames, counted from the first
                                  // registration. The run comes in frame 120, and the next would
                                  // be in 240.
                                  s.after(30, [&s] { s.scene().schedule("tick", s.record("tick"), 2.0); });
                              },
                              180, Runs{{"tick", {120}}}},
                    TimerCase{"CancelDropsTheGatheredTime",
                              [](TimerScript& s) {
                                  s.scene().schedule("tick", s.record("tick"), 1.0);
                                  s.after(30, [&s] {
                                      // Unlike registering over a live key, cancelling first
                                      // discards the 30 gathered frames. The new timer counts from
                                      // zero, so it runs in 30 + 60 = 90 and then in 150.
                                      s.scene().unschedule("tick");
                                      s.scene().schedule("tick", s.record("tick"), 1.0);
                                  });
                              },
                              180, Runs{{"tick", {90, 150}}}},
                    TimerCase{"CancelStopsIt",
                              [](TimerScript& s) {
                                  s.scene().schedule("tick", s.record("tick"), 0.5);
                                  // Falls between two runs: frame 30 has happened, and the one due
                                  // in frame 60 must not.
                                  s.after(45, [&s] { s.scene().unschedule("tick"); });
                              },
                              180, Runs{{"tick", {30}}}},
                    TimerCase{"CancellingAnUnknownKeyDoesNothing",
                              [](TimerScript& s) {
                                  s.scene().schedule("tick", s.record("tick"), 1.0);
                                  // The live timer shows that the call leaves other keys alone: it
                                  // still runs in 60 and 120.
                                  s.after(30, [&s] { s.scene().unschedule("unknown"); });
                              },
                              120, Runs{{"tick", {60, 120}}}},
                    TimerCase{"OnceRunsOnce",
                              [](TimerScript& s) { s.scene().scheduleOnce("once", s.record("once"), 0.5); },
                              180, Runs{{"once", {30}}}},
                    TimerCase{"TimersOfAChildRunToo",
                              [](TimerScript& s) {
                                  auto* child = engine::Node::create();
                                  s.scene().addChild(child);
                                  // Registered on the child itself, so it runs only if the tick
                                  // goes down from the scene to its children.
                                  child->schedule("tick", s.record("tick"), 0.5);
                              },
                              60, Runs{{"tick", {30, 60}}}},
                    TimerCase{"CallbackRemovingANodeStopsItsTimersAtOnce",
                              [](TimerScript& s) {
                                  auto* first = engine::Node::create();
                                  auto* second = engine::Node::create();
                                  s.scene().addChild(first);
                                  s.scene().addChild(second);
                                  // Both are due in frame 30; the first, ticked first, takes the second away.
                                  first->scheduleOnce(
                                      "remove",
                                      [&s, second](float) {
                                          // Makes a recorder and calls it on the spot. The
                                          // recorder ignores its argument, so 0.0f is only a
                                          // filler.
                                          s.record("remove")(0.0f);
                                          second->removeFromParent();
                                      },
                                      0.5);
                                  // Repeating, so without the removal it would show up in frames
                                  // 30, 60, 90 and 120. The expected map has no "removed" key,
                                  // which rules out even the run due in the frame of the removal.
                                  second->schedule("removed", s.record("removed"), 0.5);
                              },
                              120, Runs{{"remove", {30}}}},
                    TimerCase{"CallbackCancellingItself",
                              [](TimerScript& s) {
                                  s.scene().schedule(
                                      "tick",
                                      [&s](float) {
                                          s.record("tick")(0.0f);
                                          // Cancels the timer whose callback is still running.
                                          // Only the run already recorded in frame 30 may remain.
                                          s.scene().unschedule("tick");
                                      },
                                      0.5);
                              },
                              180, Runs{{"tick", {30}}}},
                    TimerCase{"CallbackCancellingAnotherDueInTheSameFrame",
                              [](TimerScript& s) {
                                  s.scene().schedule(
                                      "first",
                                      [&s](float) {
                                          s.record("first")(0.0f);
                                          // Both timers are due in frame 60. The expected map has
                                          // no "second" key, so "first" must be ticked before it
                                          // and the cancel must take effect within the same tick.
                                          s.scene().unschedule("second");
                                      },
                                      1.0);
                                  s.scene().schedule("second", s.record("second"), 1.0);
                              },
                              180, Runs{{"first", {60, 120, 180}}}},
                    TimerCase{"CallbackCancellingEverything",
                              [](TimerScript& s) {
                                  // 0.25 s is 15 frames, so this timer is due together with "stop"
                                  // in frame 30. It was registered earlier and still gets that
                                  // run; the one in frame 45 is gone.
                                  s.scene().schedule("other", s.record("other"), 0.25);
                                  s.scene().scheduleOnce(
                                      "stop",
                                      [&s](float) {
                                          s.record("stop")(0.0f);
                                          s.scene().unscheduleAll();
                                      },
                                      0.5);
                              },
                              120, Runs{{"other", {15, 30}}, {"stop", {30}}}},
                    TimerCase{"TimerRegisteredByACallbackStartsCountingAtTheNextTick",
                              [](TimerScript& s) {
                                  s.scene().scheduleOnce(
                                      "starter",
                                      [&s](float) {
                                          s.record("starter")(0.0f);
                                          // Registered during the tick of frame 30, which does not
                                          // count for it. Frames 31 to 60 make up its half second;
                                          // counting frame 30 as well would give 59.
                                          s.scene().schedule("late", s.record("late"), 0.5);
                                      },
                                      0.5);
                              },
                              120, Runs{{"starter", {30}}, {"late", {60, 90, 120}}}},
                    TimerCase{"ZeroIntervalTimerRegisteredByACallbackWaitsForTheNextFrame",
                              [](TimerScript& s) {
                                  s.scene().scheduleOnce(
                                      "starter",
                                      [&s](float) {
                                          s.record("starter")(0.0f);
                                          // A timer due in every frame would run in frame 30 too
                                          // if the tick under way picked it up. Its first run must
                                          // be in 31.
                                          s.scene().schedule("each", s.record("each"), 0.0);
                                      },
                                      0.5);
                              },
                              33, Runs{{"starter", {30}}, {"each", {31, 32, 33}}}},
                    TimerCase{"CallbackReRegisteringItsOwnKey",
                              [](TimerScript& s) {
                                  s.scene().schedule(
                                      "tick",
                                      [&s](float) {
                                          s.record("tick")(0.0f);
                                          // Replaces both the interval and the running callback.
                                          // The new one is a plain recorder that does not register
                                          // again, so after frame 30 the runs are 60 frames apart:
                                          // 90 and 150.
                                          s.scene().schedule("tick", s.record("tick"), 1.0);
                                      },
                                      0.5);
                              },
                              180, Runs{{"tick", {30, 90, 150}}}}),
    test_support::CaseName{});

TEST(Scheduler, CallbackArgumentIsTheInterval) {
    TimerScript script;
    std::vector<float> arguments;
    // The callback gets the 0.5 s interval, not the 1/60 s of a frame. 0.5f is exact in binary, so
    // the comparison below needs no tolerance.
    script.scene().schedule(
        "tick", [&](float dt) { arguments.push_back(dt); }, 0.5);
    script.run(60);
    EXPECT_EQ(arguments, (std::vector<float>{0.5f, 0.5f}));
}

TEST(Scheduler, IsScheduledFollowsRegistrationAndCancel) {
    TimerScript script;
    engine::Scene& scene = script.scene();
    EXPECT_FALSE(scene.isScheduled("tick"));
    scene.schedule("tick", script.record("tick"), 1.0);
    scene.scheduleOnce("once", script.record("once"), 0.5);
    EXPECT_TRUE(scene.isScheduled("tick"));
    EXPECT_TRUE(scene.isScheduled("once"));

    // 30 frames are enough for the 0.5 s one-off to run, but only half of the repeating timer's
    // second. The latter is thus cancelled before its first run.
    script.run(30);
    EXPECT_FALSE(scene.isScheduled("once")) << "a one-off timer ends with its run";
    scene.unschedule("tick");
    EXPECT_FALSE(scene.isScheduled("tick"));
}

TEST(Scheduler, CallbackRemovingItsOwnNodeIsSafe) {
    TimerScript script;
    // Taken after the script has built its scene and before the child exists, so an equal count at
    // the end means the child was freed.
    const std::size_t baseline = engine::Node::liveCount();
    auto* child = engine::Node::create();
    script.scene().addChild(child);
    int runs = 0;
    child->schedule(
        "leave",
        [&runs, child](float) {
            ++runs;
            child->removeFromParent();
            // Still usable until the frame ends.
            child->setPosition(1.0f, 1.0f);
        },
        0.5);

    // Goes past frames 60 and 90, where the repeating timer would run again if it had outlived the
    // removal.
    script.run(90);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(engine::Node::liveCount(), baseline);
}

TEST(Scheduler, NodeTakenOutOfTheSceneByACallbackStopsMovingInThatFrame) {
    TimerScript script;
    // Not running: the node waits here instead of being freed at the end of the frame.
    auto holder = std::make_unique<engine::Node>();
    auto* mover = engine::Node::create();
    script.scene().addChild(mover);
    // 60 units in one second is one unit per frame, so a single extra step after the removal would
    // change the position.
    mover->runAction(engine::MoveTo::create(1.0, {60.0f, 0.0f}));
    engine::Vec2 whenRemoved{};
    script.scene().scheduleOnce(
        "remove",
        [&](float) {
            whenRemoved = mover->position();
            // Taken out of its old parent before it gets a new one, both within the callback, so
            // it has a parent again when the frame ends.
            mover->removeFromParent();
            holder->addChild(mover);
        },
        0.5);

    // The removal happens in frame 30, the last of this call. Any movement left over in that frame
    // would show in the comparison below; the second call covers the frames after it.
    script.run(30);
    EXPECT_FALSE(mover->isRunning());
    EXPECT_EQ(mover->position(), whenRemoved);
    script.run(30);
    EXPECT_EQ(mover->position(), whenRemoved);
}

// Timers and actions of a scene that is built but not yet shown gather no time.
TEST(Scheduler, TimersAndActionsWaitUntilTheSceneRuns) {
    // Uses the driver directly, because TimerScript would run its scene at once.
    engine::memory::MemoryDriver driver;
    // Held by the test, not the pool, so that it survives the frames before it is shown.
    std::unique_ptr<engine::Scene> held(new engine::Scene());
    // The scene comes from new and not from Scene::create(), so init() is called by hand.
    held->init();
    auto* mover = new engine::Node();
    held->addChild(mover);

    std::vector<unsigned long long> repeatRuns;
    std::vector<unsigned long long> onceRuns;
    engine::Director& director = driver.engine().director();
    held->schedule(
        "tick", [&](float) { repeatRuns.push_back(director.frameCount()); }, 1.0);
    mover->scheduleOnce(
        "once", [&](float) { onceRuns.push_back(director.frameCount()); }, 0.5);
    mover->runAction(engine::MoveTo::create(1.0, {100.0f, 0.0f}));

    // Two seconds would be enough for both timers to fire and for the move to finish, if waiting
    // time counted.
    driver.advance(2.0);
    EXPECT_TRUE(repeatRuns.empty());
    EXPECT_TRUE(onceRuns.empty());
    EXPECT_EQ(mover->position(), (engine::Vec2{0.0f, 0.0f}));

    // The test gives up its ownership here and `held` becomes null. `mover` stays usable as a
    // child of the scene now running.
    director.runWithScene(held.release());
    // The frames before the show are already in this count, so the expected runs are given
    // relative to it.
    const unsigned long long shownAt = director.frameCount();
    // Half a second is 30 frames: the one-off is due, and the one-second move is halfway, at 50 of
    // 100.
    driver.advance(0.5);
    EXPECT_EQ(onceRuns, (std::vector<unsigned long long>{shownAt + 30}));
    EXPECT_EQ(mover->position(), (engine::Vec2{50.0f, 0.0f}));
    // Brings the total to two seconds, or 120 frames. The repeating timer has run in frames 60 and
    // 120, and the move, complete after one second, stays at its target.
    driver.advance(1.5);
    EXPECT_EQ(repeatRuns, (std::vector<unsigned long long>{shownAt + 60, shownAt + 120}));
    EXPECT_EQ(mover->position(), (engine::Vec2{100.0f, 0.0f}));
}

} // namespace
