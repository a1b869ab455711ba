/*
 * Helps benchmarks bring a game to a measurable moment, capture what it draws and time the program
 * from outside. A level is started by swapping the scene and simulating its opening seconds; the
 * busiest one is found by counting draw calls on a log attached to the renderer for a single
 * frame. That log stores SDL calls as plain records, which can be issued again directly to SDL.
 * Running the program spawns a child process, and waiting for it reaps it and fixes the measured
 * time.
 */
#include "bench/BenchSupport.hpp"

#include "engine/backends/desktop/StoreFormat.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Engine.hpp"
#include "game/kit/screen_moves.hpp"
#include "game/state/game_state.hpp"
#include "tests/evidence/harness/Player.hpp"
#include "tests/evidence/harness/SdlGame.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

#ifndef PELK_TOVIN_PROGRAM
#error "PELK_TOVIN_PROGRAM names the built program"
#endif

// POSIX leaves this declaration to the program; it is passed on so that the child gets this
// process's environment.
extern char** environ;

namespace bench {

namespace {

constexpr int kLevels = 10;

} // namespace

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::vector<std::uint8_t> pixelsOf(const SDL_Surface* surface) {
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    // The pitch may be wider than the visible row, so padding bytes are copied too. The height is
    // widened first so that the product is not computed in int.
    return {bytes, bytes + static_cast<std::ptrdiff_t>(surface->h) * surface->pitch};
}

double median(std::vector<double>& values) {
    if (values.empty()) {
        return 0.0;
    }
    // For {4, 1, 3, 2} the sorted list is 1, 2, 3, 4 and middle is 2, so the result is (2 + 3) / 2
    // = 2.5; with three values middle is 1, the central one.
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

bool gameStarted(benchmark::State& state, const evidence::SdlGame& game) {
    if (!game.ok()) {
        state.SkipWithError(game.error().c_str());
    }
    return game.ok();
}

void startLevel(evidence::Player& player, int level) {
    player.director().replaceScene(game::createLevelScene(level));
    player.advance(kIntoLevel);
}

int busiestLevel(evidence::SdlGame& game) {
    // Kept for the whole process: the first call pays for the search, and later calls, even with
    // another game, only start the level found. 0 means not searched yet.
    static int busiest = 0;
    if (busiest == 0) {
        SdlCallLog log;
        std::size_t most = 0;
        for (int level = 1; level <= kLevels; ++level) {
            game.setDrawing(false);
            startLevel(game, level);
            // Attached only after the opening has been played, so the count covers one drawn
            // frame.
            game.renderer().setCallObserver(&log);
            log.forget();
            game.drawFrame();
            // The log is local to this block, so the renderer must let go of it before it is
            // destroyed.
            game.renderer().setCallObserver(nullptr);
            // Strictly greater, so on a tie the lowest level number wins.
            if (log.drawCalls() > most) {
                most = log.drawCalls();
                busiest = level;
            }
        }
    }
    // Drawing is left off on return; a caller that wants frames drawn must turn it on again.
    game.setDrawing(false);
    startLevel(game, busiest);
    return busiest;
}

void SdlCallLog::forget() {
    // The three lists are emptied together because the calls hold offsets into the other two.
    m_calls.clear();
    m_vertices.clear();
    m_indices.clear();
}

std::size_t SdlCallLog::drawCalls() const {
    std::size_t count = 0;
    for (const Call& call : m_calls) {
        count += call.kind == Call::Kind::Copy || call.kind == Call::Kind::Triangles ? 1 : 0;
    }
    return count;
}

// Read at the moment of the call, since the same texture may be drawn later in the frame with
// another tint or blend mode.
void SdlCallLog::noteTextureState(SDL_Texture* texture, Call& call) {
    SDL_GetTextureBlendMode(texture, &call.blend);
    SDL_GetTextureColorMod(texture, &call.colour.r, &call.colour.g, &call.colour.b);
    SDL_GetTextureAlphaMod(texture, &call.colour.a);
}

void SdlCallLog::target(SDL_Texture* texture) {
    Call call;
    call.kind = Call::Kind::Target;
    // Only the pointer is kept, so the texture must still exist when the log is replayed. In SDL a
    // null target means the renderer's default one.
    call.texture = texture;
    m_calls.push_back(call);
}

void SdlCallLog::clip(const SDL_Rect* area) {
    Call call;
    call.kind = area != nullptr ? Call::Kind::Clip : Call::Kind::NoClip;
    if (area != nullptr) {
        call.source = *area;
    }
    m_calls.push_back(call);
}

void SdlCallLog::clear(SDL_Color colour) {
    Call call;
    call.kind = Call::Kind::Clear;
    call.colour = colour;
    m_calls.push_back(call);
}

void SdlCallLog::copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                      SDL_RendererFlip flip) {
    Call call;
    call.kind = Call::Kind::Copy;
    call.texture = texture;
    call.source = source;
    call.area = target;
    call.flip = flip;
    noteTextureState(texture, call);
    m_calls.push_back(call);
}

void SdlCallLog::triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                           const int* indices, int indexCount) {
    Call call;
    call.kind = Call::Kind::Triangles;
    call.texture = texture;
    // Offsets are taken before the insertion, and are used rather than pointers because the
    // vectors may reallocate. After a first list of 4 vertices and 6 indices, the second starts at
    // vertex 4 and index 6. Index values stay relative to their own list, as replay passes a
    // pointer to that list's first vertex.
    call.firstVertex = static_cast<int>(m_vertices.size());
    call.vertexCount = vertexCount;
    call.firstIndex = static_cast<int>(m_indices.size());
    call.indexCount = indexCount;
    m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
    m_indices.insert(m_indices.end(), indices, indices + indexCount);
    noteTextureState(texture, call);
    m_calls.push_back(call);
}

void SdlCallLog::fill(const SDL_FRect& area, SDL_Color colour, SDL_BlendMode blend) {
    Call call;
    call.kind = Call::Kind::Fill;
    call.area = area;
    call.colour = colour;
    call.blend = blend;
    m_calls.push_back(call);
}

void SdlCallLog::present() {
    Call call;
    call.kind = Call::Kind::Present;
    m_calls.push_back(call);
}

// Goes straight to SDL, not through the engine's renderer, so an attached observer does not record
// the replay and m_calls stays unchanged while it is walked.
void SdlCallLog::replay(SDL_Renderer* renderer) const {
    for (const Call& call : m_calls) {
        switch (call.kind) {
        case Call::Kind::Target:
            SDL_SetRenderTarget(renderer, call.texture);
            break;
        case Call::Kind::Clip:
            SDL_RenderSetClipRect(renderer, &call.source);
            break;
        case Call::Kind::NoClip:
            SDL_RenderSetClipRect(renderer, nullptr);
            break;
        case Call::Kind::Clear:
            SDL_SetRenderDrawColor(renderer, call.colour.r, call.colour.g, call.colour.b, call.colour.a);
            SDL_RenderClear(renderer);
            break;
        case Call::Kind::Copy:
            // Texture state persists in SDL between calls, so each draw restores its own before
            // drawing.
            SDL_SetTextureBlendMode(call.texture, call.blend);
            SDL_SetTextureColorMod(call.texture, call.colour.r, call.colour.g, call.colour.b);
            SDL_SetTextureAlphaMod(call.texture, call.colour.a);
            SDL_RenderCopyExF(renderer, call.texture, &call.source, &call.area, 0.0, nullptr, call.flip);
            break;
        case Call::Kind::Triangles:
            SDL_SetTextureBlendMode(call.texture, call.blend);
            SDL_SetTextureColorMod(call.texture, call.colour.r, call.colour.g, call.colour.b);
            SDL_SetTextureAlphaMod(call.texture, call.colour.a);
            SDL_RenderGeometry(renderer, call.texture, m_vertices.data() + call.firstVertex, call.vertexCount,
                               m_indices.data() + call.firstIndex, call.indexCount);
            break;
        case Call::Kind::Fill:
            SDL_SetRenderDrawBlendMode(renderer, call.blend);
            SDL_SetRenderDrawColor(renderer, call.colour.r, call.colour.g, call.colour.b, call.colour.a);
            SDL_RenderFillRectF(renderer, &call.area);
            break;
        case Call::Kind::Present:
            SDL_RenderPresent(renderer);
            break;
        }
    }
}

std::filesystem::path builtProgram() {
    return PELK_TOVIN_PROGRAM;
}

void writeStore(const std::filesystem::path& file, const std::map<std::string, int>& saved) {
    engine::desktop::StoreValues values;
    for (const auto& [key, value] : saved) {
        // The store keeps a type beside each value; this one key is written as a Bool, all others
        // as Int.
        const auto type = key == game_keys::isRunMoreThanOnce ? engine::desktop::StoreType::Bool
                                                              : engine::desktop::StoreType::Int;
        values[key] = engine::desktop::StoreValue{type, value};
    }
    // The temporary stream is closed at the end of this statement, so a program spawned next finds
    // the complete file.
    std::ofstream(file, std::ios::binary) << engine::desktop::formatStoreFile(values);
}

ProgramRun::ProgramRun(const std::vector<std::string>& arguments, const std::filesystem::path& folder) {
    std::vector<std::string> words{builtProgram().string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into these strings, so words must stay alive and unmodified until the spawn has
    // been made.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Only the child changes directory, so relative arguments such as a script's name resolve
    // inside the folder.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    m_start = Clock::now();
    if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        // With this value started() is false and wait() returns false at once, without calling
        // waitpid.
        m_pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
}

ProgramRun::~ProgramRun() {
    // Blocks until the child has ended, so no zombie is left and a folder declared before the run
    // outlives the process using it.
    wait();
}

double ProgramRun::secondsSinceStart() const {
    return secondsSince(m_start);
}

bool ProgramRun::wait() {
    if (m_pid <= 0) {
        return false;
    }
    // The child can be reaped only once; later calls return the remembered result and leave the
    // measured time alone.
    if (!m_ended) {
        int status = 0;
        // A signal handled by this process can interrupt the wait, which is then resumed.
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_seconds = secondsSinceStart();
        m_ended = true;
        // A child killed by a signal has no exit status and counts as failed.
        m_succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return m_succeeded;
}

double statusMegabytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon makes the whole name match, not just a prefix. For "VmHWM: 2048 kB", strtod
        // skips the blanks, stops before the unit and gives 2048, which becomes 2.0.
        if (line.starts_with(name + ":")) {
            return std::strtod(line.c_str() + name.size() + 1, nullptr) / 1024.0;
        }
    }
    return 0.0;
}

} // namespace bench
