#pragma once

#include "tools/respack/Emoji.hpp"
#include "tools/respack/PackWriter.hpp"
#include "tools/respack/Text.hpp"

#include <filesystem>

namespace respack::art {

// What every painter of the pack works with: lettering, emoji, the pack being written and the folder of
// the hand-written sources (particle definitions).
struct Studio {
    TextRenderer& text;
    EmojiSource& emoji;
    PackWriter& pack;
    std::filesystem::path sources;
};

} // namespace respack::art
