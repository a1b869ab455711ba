// The monkey: a seeded random stream of player input over every screen of the game, on the in-memory
// driver, with the game's invariants checked after every event and every frame. The same seed gives the
// same stream (nothing reads the wall clock), so a printed seed replays a failure exactly.
//
// EVIDENCE_MONKEY_EVENTS sets the events of each part (four parts run side by side under ctest);
// EVIDENCE_MONKEY_SEED replaces a part's seed. docs/evidence.md has the long-run command.

#include "engine/core/Application.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/FrameRate.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Sprite.hpp"
#include "game/level/level_layer.hpp"
#include "game/state/game_state.hpp"
#include "tests/evidence/EvidenceSeed.hpp"
#include "tests/evidence/harness/GameProbe.hpp"
#include "tests/evidence/harness/MemoryGame.hpp"
#include "tests/support/CaseName.hpp"

#include <array>
#include <deque>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>

namespace {

using evidence::MemoryGame;
using evidence::SavedProgress;

constexpr std::uint64_t kDefaultEventsPerPart = 25000;
constexpr int kLowestScore = -15;
constexpr int kMaxCounter = 10;
// Far above any one screen's nodes (a level with all its popups is a few hundred), far below growth.
constexpr std::size_t kMaxLiveNodes = 3000;
// How many of the last events a failure report shows.
constexpr std::size_t kHistoryShown = 25;
// The records of calls and log lines are dropped this often, so memory stays flat over a long run.
constexpr std::uint64_t kEventsBetweenRecordClears = 500;

// Weights of the kinds of event, out of their sum: taps most of all.
enum class EventKind {
    RandomTap,
    HiddenItemTap,
    MenuButtonTap,
    HudItemTap,
    PanelButtonTap,
    Drag,
    Lifecycle,
    Relaunch
};
struct WeightedKind {
    EventKind kind;
    int weight;
    const char* name;
};
constexpr std::array<WeightedKind, 8> kEventKinds{{
    {EventKind::RandomTap, 260, "tap"},
    {EventKind::HiddenItemTap, 340, "item tap"},
    {EventKind::MenuButtonTap, 120, "button tap"},
    {EventKind::HudItemTap, 100, "HUD tap"},
    {EventKind::PanelButtonTap, 100, "panel tap"},
    {EventKind::Drag, 60, "drag"},
    {EventKind::Lifecycle, 18, "background/foreground"},
    {EventKind::Relaunch, 2, "relaunch"},
}};

// Pauses between events, in frames of 1/60 s: mostly quick, sometimes long enough for a countdown to run
// out or a completion panel to arrive.
struct Pause {
    int weight;
    int minFrames;
    int maxFrames;
};
constexpr std::array<Pause, 3> kPauses{{{70, 1, 12}, {25, 12, 90}, {5, 120, 900}}};
constexpr int kMaxDragMoves = 6;
// Of the button taps on level select: page forward, page back, the rest level buttons.
constexpr int kPageForwardWeight = 45;
constexpr int kPageBackWeight = 15;
constexpr int kPageChoiceTotal = 100;
constexpr int kMaxBackgroundFrames = 120;
// Taps land a little outside the frame too, as a finger at the edge does.
constexpr float kEdgeSlack = 16.0f;

const std::array<const char*, 4> kFlushedKeys = {game_keys::isRunMoreThanOnce, game_keys::HINTS,
                                                 game_keys::Get_Level, game_keys::Get_Current_Level};

struct Part {
    const char* name;
    std::uint64_t seed;
    // Half the parts start as a first run, half with every level open.
    bool allLevelsOpen;
};
const std::array<Part, 4> kParts{{
    {"FirstRunA", 1001, false},
    {"FirstRunB", 2002, false},
    {"AllOpenA", 3003, true},
    {"AllOpenB", 4004, true},
}};

class Monkey {
public:
    Monkey(std::uint64_t seed, bool allOpen)
        : m_random(seed)
        , m_game(std::make_unique<MemoryGame>(allOpen ? evidence::allLevelsOpen() : SavedProgress{})) {}

    // Runs `events` events; the first broken invariant stops the run and is returned.
    std::optional<std::string> run(std::uint64_t events) {
        if (auto broken = check()) {
            return broken;
        }
        for (m_event = 0; m_event < events; ++m_event) {
            if (auto broken = playOneEvent()) {
                return broken;
            }
            if (auto broken = waitAfterEvent()) {
                return broken;
            }
            if (m_event % kEventsBetweenRecordClears == 0) {
                m_game->clearRecords();
            }
        }
        return std::nullopt;
    }

    [[nodiscard]] std::string history() const {
        std::ostringstream out;
        for (const std::string& line : m_history) {
            out << "  " << line << "\n";
        }
        return out.str();
    }

    [[nodiscard]] std::uint64_t event() const { return m_event; }

    // Where the run went, to show that it covered every screen.
    [[nodiscard]] std::string coverage() const {
        std::ostringstream out;
        out << "frames " << m_frames << " (" << m_frames / engine::kFramesPerSecond / 60
            << " simulated minutes); frames per screen:";
        for (const auto& [screen, frames] : m_framesPerScreen) {
            out << " " << screen << " " << frames;
        }
        out << "; levels entered:";
        for (const auto& [level, visits] : m_levelVisits) {
            out << " " << level << "x" << visits;
        }
        out << "; panels shown:";
        for (const auto& [panel, count] : m_panels) {
            out << " " << panel << " " << count;
        }
        out << "; events:";
        for (const auto& [kind, count] : m_kinds) {
            out << " " << kind << " " << count;
        }
        return out.str();
    }

private:
    engine::memory::MemoryDriver& driver() { return m_game->driver(); }
    engine::Director& director() { return m_game->director(); }

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    float uniform(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(m_random);
    }

    engine::Vec2 anyPoint() {
        const engine::Size visible = director().visibleSize();
        return {uniform(-kEdgeSlack, visible.width + kEdgeSlack),
                uniform(-kEdgeSlack, visible.height + kEdgeSlack)};
    }

    // One of the points, or any point when there is none.
    engine::Vec2 oneOf(const std::vector<engine::Vec2>& points) {
        if (points.empty()) {
            return anyPoint();
        }
        return points[static_cast<std::size_t>(uniform(0, static_cast<int>(points.size()) - 1))];
    }

    EventKind pickKind() {
        int total = 0;
        for (const WeightedKind& k : kEventKinds) {
            total += k.weight;
        }
        int roll = uniform(0, total - 1);
        for (const WeightedKind& k : kEventKinds) {
            if (roll < k.weight) {
                return k.kind;
            }
            roll -= k.weight;
        }
        return EventKind::RandomTap;
    }

    void remember(const std::string& what) {
        std::ostringstream line;
        line << "event " << m_event << " on " << evidence::runningScreenName(director()) << ": " << what;
        m_history.push_back(line.str());
        if (m_history.size() > kHistoryShown) {
            m_history.pop_front();
        }
    }

    static std::string describe(engine::Vec2 p) {
        std::ostringstream out;
        out << "(" << p.x << ", " << p.y << ")";
        return out.str();
    }

    void tapAt(const char* what, engine::Vec2 p) {
        remember(std::string(what) + " " + describe(p));
        driver().tap(p);
    }

    std::optional<std::string> playOneEvent() {
        const EventKind kind = pickKind();
        for (const WeightedKind& k : kEventKinds) {
            if (k.kind == kind) {
                ++m_kinds[k.name];
            }
        }
        const evidence::TapTargets targets = evidence::tapTargets(director());
        switch (kind) {
        case EventKind::RandomTap:
            tapAt("tap", anyPoint());
            break;
        case EventKind::HiddenItemTap:
            tapAt("item tap", oneOf(targets.hiddenItems));
            break;
        case EventKind::MenuButtonTap:
            tapAt("button tap", menuButton(targets));
            break;
        case EventKind::HudItemTap:
            tapAt("HUD tap", oneOf(targets.hudItems));
            break;
        case EventKind::PanelButtonTap:
            tapAt("panel tap", oneOf(targets.panelButtons));
            break;
        case EventKind::Drag:
            return drag();
        case EventKind::Lifecycle:
            return backgroundAndBack();
        case EventKind::Relaunch:
            return relaunch();
        }
        return check();
    }

    // On level select, mostly towards the later pages, so that every level gets its visits.
    engine::Vec2 menuButton(const evidence::TapTargets& targets) {
        if (targets.pageForward.empty() && targets.pageBack.empty()) {
            return oneOf(targets.menuButtons);
        }
        const int roll = uniform(0, kPageChoiceTotal - 1);
        if (roll < kPageForwardWeight) {
            return oneOf(targets.pageForward);
        }
        if (roll < kPageForwardWeight + kPageBackWeight) {
            return oneOf(targets.pageBack);
        }
        return oneOf(targets.menuButtons);
    }

    std::optional<std::string> drag() {
        engine::Vec2 p = anyPoint();
        const int moves = uniform(1, kMaxDragMoves);
        remember("drag from " + describe(p) + " in " + std::to_string(moves) + " moves");
        driver().touchDown(p);
        for (int i = 0; i < moves; ++i) {
            if (auto broken = frame()) {
                return broken;
            }
            p = anyPoint();
            driver().touchMove(p);
        }
        driver().touchUp(p);
        return check();
    }

    std::optional<std::string> backgroundAndBack() {
        const int frames = uniform(0, kMaxBackgroundFrames);
        remember("background for " + std::to_string(frames) + " frames, then foreground");
        m_game->application().onBackground();
        for (int i = 0; i < frames; ++i) {
            if (auto broken = frame()) {
                return broken;
            }
        }
        m_game->application().onForeground();
        return check();
    }

    // The process ends and starts again: the new run must find what the last one flushed.
    std::optional<std::string> relaunch() {
        remember("relaunch");
        const SavedProgress saved = driver().store.flushed();
        m_game.reset();
        m_game = std::make_unique<MemoryGame>(saved);
        const auto value = [&](const char* key) {
            const auto found = saved.find(key);
            return found != saved.end() ? found->second : 0;
        };
        if (HINTS != value(game_keys::HINTS) || Level != value(game_keys::Get_Level) ||
            Current_Level_Int != value(game_keys::Get_Current_Level)) {
            return "after a relaunch HINTS " + std::to_string(HINTS) + ", Level " + std::to_string(Level) +
                   ", Current_Level_Int " + std::to_string(Current_Level_Int) + " are not the flushed values";
        }
        return check();
    }

    std::optional<std::string> waitAfterEvent() {
        int total = 0;
        for (const Pause& p : kPauses) {
            total += p.weight;
        }
        int roll = uniform(0, total - 1);
        int frames = 1;
        for (const Pause& p : kPauses) {
            if (roll < p.weight) {
                frames = uniform(p.minFrames, p.maxFrames);
                break;
            }
            roll -= p.weight;
        }
        for (int i = 0; i < frames; ++i) {
            if (auto broken = frame()) {
                return broken;
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> frame() {
        const engine::Layer* before = evidence::runningLayer(director());
        driver().step();
        ++m_frames;
        ++m_framesPerScreen[evidence::runningScreenName(director())];
        if (const auto* level = evidence::runningScreen<level_layer>(director())) {
            if (level != before) {
                ++m_levelVisits[level->Level_Number];
                m_seenThisVisit.clear();
            }
            notePanels(*level);
        }
        return check();
    }

    // Counts each panel once per visit of a level, to show that the run reached them.
    void notePanels(const level_layer& level) {
        const engine::Size visible = director().visibleSize();
        const auto note = [&](const char* panel, bool shown) {
            if (shown && m_seenThisVisit.insert(panel).second) {
                ++m_panels[panel];
            }
        };
        note("pause", evidence::isReachable(level.Resume_Button, visible));
        note("completion", evidence::isReachable(level.Next_Level_Button, visible));
        note("game over", level.Game_Over_Text != nullptr && level.Game_Over_Text->isVisible() &&
                              evidence::isReachable(level.Restart_Button, visible));
        note("no-hint popup", evidence::isReachable(level.Video_Button, visible));
    }

    // The invariants; a description of the first that does not hold.
    std::optional<std::string> check() {
        const std::string screen = evidence::runningScreenName(director());
        if (screen != "home" && screen != "level_screen" && screen != "level_layer") {
            return "the running screen is '" + screen + "'";
        }
        if (counter < 0 || counter > kMaxCounter) {
            return "counter is " + std::to_string(counter);
        }
        if (HINTS < 0) {
            return "HINTS is " + std::to_string(HINTS);
        }
        if (const auto* level = evidence::runningScreen<level_layer>(director())) {
            if (evidence::levelScore(*level) < kLowestScore) {
                return "level " + std::to_string(level->Level_Number) + " scores " +
                       std::to_string(evidence::levelScore(*level));
            }
        }
        if (engine::Node::liveCount() > kMaxLiveNodes) {
            return std::to_string(engine::Node::liveCount()) + " nodes are alive";
        }
        return checkStore();
    }

    // Every saved key the game wrote has reached a flush, and the saved unlock state and hint count are
    // the ones the game plays with (hints granted in the no-hint popup are saved when it closes).
    std::optional<std::string> checkStore() {
        const engine::memory::MemoryStore& store = driver().store;
        const SavedProgress& flushed = store.flushed();
        const auto flushedValue = [&](const char* key) {
            const auto found = flushed.find(key);
            return found != flushed.end() ? found->second : 0;
        };
        for (const char* key : kFlushedKeys) {
            if (store.contains(key) != flushed.contains(key) || store.getInt(key) != flushedValue(key)) {
                return std::string("\"") + key + "\" holds " + std::to_string(store.getInt(key)) +
                       " but the last flush saved " + std::to_string(flushedValue(key));
            }
        }
        if (flushedValue(game_keys::Get_Level) != Level ||
            flushedValue(game_keys::Get_Current_Level) != Current_Level_Int) {
            return "the saved unlock state (" + std::to_string(flushedValue(game_keys::Get_Level)) + ", " +
                   std::to_string(flushedValue(game_keys::Get_Current_Level)) + ") is not the game's (" +
                   std::to_string(Level) + ", " + std::to_string(Current_Level_Int) + ")";
        }
        if (flushedValue(game_keys::HINTS) > HINTS) {
            return "the saved hints " + std::to_string(flushedValue(game_keys::HINTS)) + " exceed HINTS " +
                   std::to_string(HINTS);
        }
        return std::nullopt;
    }

    std::mt19937_64 m_random;
    std::unique_ptr<MemoryGame> m_game;
    std::uint64_t m_event = 0;
    std::uint64_t m_frames = 0;
    std::deque<std::string> m_history;
    std::map<std::string, std::uint64_t> m_framesPerScreen;
    std::map<int, std::uint64_t> m_levelVisits;
    std::map<std::string, std::uint64_t> m_kinds;
    std::map<std::string, std::uint64_t> m_panels;
    std::set<std::string> m_seenThisVisit;
};

// gtest shows a part by its name rather than its bytes.
void PrintTo(const Part& part, std::ostream* out) {
    *out << part.name;
}

class MonkeyRun : public ::testing::TestWithParam<Part> {};

TEST_P(MonkeyRun, EveryInvariantHoldsAfterEveryEvent) {
    const Part& part = GetParam();
    const std::uint64_t seed = evidence::announcedSeed("monkey", "EVIDENCE_MONKEY_SEED", part.seed);
    const std::uint64_t events =
        evidence::numberFromEnvironment("EVIDENCE_MONKEY_EVENTS", kDefaultEventsPerPart);
    Monkey monkey(seed, part.allLevelsOpen);
    const std::optional<std::string> broken = monkey.run(events);
    std::cout << "monkey " << part.name << ": " << monkey.coverage() << "\n";
    if (broken) {
        FAIL() << *broken << " after event " << monkey.event() << " of seed " << seed << "\nlast events:\n"
               << monkey.history() << "replay: EVIDENCE_MONKEY_SEED=" << seed
               << " EVIDENCE_MONKEY_EVENTS=" << monkey.event() + 1
               << " evidence_tests --gtest_filter='Monkey/MonkeyRun.EveryInvariantHoldsAfterEveryEvent/"
               << part.name << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyRun, ::testing::ValuesIn(kParts), test_support::CaseName{});

} // namespace
