#pragma once

// The C libraries under SDL_image and SDL_mixer (libpng, libmpg123) print their own lines about a damaged
// file on standard error, beside the one line the game gives it, and have no switch that SDL's interface
// reaches. While one of them decodes a file, what it prints is kept off standard error and handed to the
// caller, who says it in the game's own line (or, where the file is taken anyway, drops it).

#include <functional>
#include <string>

namespace engine::sdl {

// Runs `decode` with what is written to standard error meanwhile captured; returns that. Other threads'
// lines on standard error wait until it is done (the stream's lock is held), so none of them is lost.
// Where standard error cannot be captured, `decode` runs as it is and nothing comes back.
[[nodiscard]] std::string captureStandardError(const std::function<void()>& decode);

// The first line of what a library said, without its source-file prefix ("[src/libmpg123/layer3.c:123]
// error: "), at most about a hundred bytes, control bytes escaped: fit for the game's own line.
[[nodiscard]] std::string firstLibraryLine(const std::string& said);

} // namespace engine::sdl
