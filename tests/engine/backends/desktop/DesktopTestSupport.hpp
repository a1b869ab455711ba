#pragma once

// Small helpers shared by the tests of the desktop services.

#include "engine/backends/memory/MemoryServices.hpp"
#include "tests/support/TempFolder.hpp"

namespace desktop_test {

// The shared log, temporary folder and file helpers, under the names these tests have always used.
using engine::memory::CapturingLog;
using test_support::readFile;
using test_support::TempFolder;
using test_support::writeFile;

} // namespace desktop_test
