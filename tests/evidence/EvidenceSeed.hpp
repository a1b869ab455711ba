#pragma once

// Seeds and sizes of the long evidence runs: a fixed default so CI is repeatable, an environment variable
// to replay a printed seed or to run longer.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace evidence {

// The unsigned value of the environment variable `name`, or `fallback` when it is unset or not a number.
inline std::uint64_t numberFromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    return end != nullptr && *end == '\0' ? value : fallback;
}

// Reads a seed and says on stdout how to run again with it.
inline std::uint64_t announcedSeed(std::string_view what, const char* variable, std::uint64_t fallback) {
    const std::uint64_t seed = numberFromEnvironment(variable, fallback);
    std::cout << what << " seed " << seed << " (replay: " << variable << "=" << seed << ")\n";
    return seed;
}

} // namespace evidence
