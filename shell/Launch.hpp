#pragma once

#include "engine/backends/desktop/FileKeyValueStore.hpp"
#include "engine/backends/desktop/LoggingAdService.hpp"
#include "engine/core/Application.hpp"
#include "engine/services/AudioEngine.hpp"
#include "engine/services/LogSink.hpp"
#include "shell/CommandLine.hpp"

#include <filesystem>
#include <memory>
#include <span>

namespace shell {

// The function standing in for the Android entry (launch_entry in the game; a test app in tests).
using LaunchEntry = void (*)(void* env, void* thiz);

// What both runners are started with.
struct ShellContext {
    LaunchEntry entry = nullptr;
    // Empty when no folder holds the resource pack: nothing is read then, and the launch has said so.
    std::filesystem::path resourceFolder;
    engine::LogSink* log = nullptr;
    // What the game's saved integers can hold (the store brings a loaded value outside back in).
    std::span<const engine::StoredIntRange> storeRanges;
    // The command that plays the example script headless, said when no window opens; empty when the
    // example is nowhere to be found (a general form is said instead).
    std::string headlessExample;
    // Set when the process ends with the run (the program, not a test): what the end of a process
    // closes anyway is then left to it.
    bool endsTheProcess = false;
};

// The platform services that exist before the game's entry runs: the store, the ad facade, the audio.
// (The resource provider needs the SDL renderer, so it comes with the window or surface.)
struct ShellServices {
    ShellServices(const ShellOptions& options, const ShellContext& context);

    engine::desktop::FileKeyValueStore store;
    engine::desktop::LoggingAdService ads;
    std::unique_ptr<engine::AudioEngine> audio;
};

// The launch up to the drawing surface: calls the entry with two null pointers (nothing of Android's
// exists here), asks the application it made for the drawing-surface attributes and hands them to SDL.
// Returns the application, or null (said on the log) when the entry made none.
[[nodiscard]] engine::Application* enterGame(const ShellContext& context);

// Hands the surface attributes to SDL's GL attributes; only a surface made after this gets them.
void applySurfaceAttributes(const engine::SurfaceAttributes& attributes, engine::LogSink& log);

inline constexpr int kExitFailure = 1;

} // namespace shell
