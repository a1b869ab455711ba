#pragma once

namespace shell {

// The one C-library setting the game makes for its process, before anything is allocated: main's, and
// the test harness's that stands in for main. Not the engine's to make: a library leaves the process's
// allocator as it finds it.
void useGameMemorySettings();

} // namespace shell
