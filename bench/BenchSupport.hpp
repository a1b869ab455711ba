#pragma once

// What several benchmarks share: a game that may fail to start, the level that draws the most, the SDL
// calls of a frame kept so that they can be made again without the engine, and the built program run as
// a whole process.

#include "engine/backends/sdl/SdlRenderer.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/core/FrameRate.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace evidence {
class Player;
class SdlGame;
} // namespace evidence

namespace bench {

// Seconds into a level at which its frames are measured: its opening is over and play runs.
inline constexpr double kIntoLevel = 3.0;
inline constexpr double kFrame = engine::kFrameSeconds;
// Frames measured in one visit of a level before it is started again, well inside its time limit.
inline constexpr long kFramesOfPlay = 30 * 60;

// The wall clock the benchmarks time with.
using Clock = std::chrono::steady_clock;
[[nodiscard]] double secondsSince(Clock::time_point start);

// The median of `values`, which it sorts; 0 for none.
[[nodiscard]] double median(std::vector<double>& values);

// A copy of a surface's bytes, every row at its pitch.
[[nodiscard]] std::vector<std::uint8_t> pixelsOf(const SDL_Surface* surface);

// True when `game` started; otherwise false, with the benchmark skipped for the reason SDL gave.
[[nodiscard]] bool gameStarted(benchmark::State& state, const evidence::SdlGame& game);

// Replaces the running scene by a new scene of `level` and plays it for kIntoLevel.
void startLevel(evidence::Player& player, int level);

// The level (1 to 10) whose frame at kIntoLevel makes the most SDL drawing calls, found once with the
// real resource pack in `game` (which it leaves on that level).
[[nodiscard]] int busiestLevel(evidence::SdlGame& game);

// The SDL calls of what the renderer drew since the last forget(), with the state each was made in, and
// the same calls made again.
class SdlCallLog final : public engine::sdl::SdlCallObserver {
public:
    void forget();
    // Makes every call again, in order, on `renderer`.
    void replay(SDL_Renderer* renderer) const;
    // Copies and triangle lists: the calls that draw pictures and particles.
    [[nodiscard]] std::size_t drawCalls() const;

    void target(SDL_Texture* texture) override;
    void clip(const SDL_Rect* area) override;
    void clear(SDL_Color colour) override;
    void copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
              SDL_RendererFlip flip) override;
    void triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                   int indexCount) override;
    void fill(const SDL_FRect& area, SDL_Color colour, SDL_BlendMode blend) override;
    void present() override;

private:
    struct Call {
        enum class Kind { Target, Clip, NoClip, Clear, Copy, Triangles, Fill, Present };
        Kind kind = Kind::Present;
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};
        SDL_FRect area{};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_Color colour{};
        // Where the triangles' vertices and indices start in the log's lists, and how many there are.
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };
    // The blend mode and the colour and alpha the texture is drawn with now.
    static void noteTextureState(SDL_Texture* texture, Call& call);

    std::vector<Call> m_calls;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};

// The program as it is built: the path of its executable.
[[nodiscard]] std::filesystem::path builtProgram();

// Saved progress as the program's store file holds it, written to `file`.
void writeStore(const std::filesystem::path& file, const std::map<std::string, int>& saved);

// A "Name: N kB" line of /proc/self/status (RssAnon, VmHWM), in megabytes; 0 where there is none.
[[nodiscard]] double statusMegabytes(const std::string& name);

// The built program run as a whole process in `folder`, its output thrown away. The clock starts as it is
// spawned (it then calls exec), so what it costs to load its libraries counts.
class ProgramRun {
public:
    ProgramRun(const std::vector<std::string>& arguments, const std::filesystem::path& folder);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    [[nodiscard]] bool started() const { return m_pid > 0; }
    [[nodiscard]] double secondsSinceStart() const;
    // Waits for its end: true when it ended with status 0; seconds() is then from its start to its end.
    bool wait();
    [[nodiscard]] double seconds() const { return m_seconds; }

private:
    pid_t m_pid = -1;
    Clock::time_point m_start;
    double m_seconds = 0.0;
    bool m_ended = false;
    bool m_succeeded = false;
};

} // namespace bench
