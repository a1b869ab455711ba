/*
 * Copies ready-made files into the pack: fonts from their installed paths into fonts/, and
 * particle definitions from the sources under unchanged names.
 */
#include "tools/respack/art/CopiedFiles.hpp"

#include "engine/pack/PackNames.hpp"
#include "tools/respack/FontSources.hpp"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace respack::art {

namespace {

constexpr std::array kParticleDefinitions{
    "levelscreen2.plist", "level1bg.plist",  "level7bg1.plist",
    "level7bg2.plist",    "level8bg3.plist", "hint_particle.plist",
};

} // namespace

void installFonts(Studio& studio) {
    for (const FontSource& font : kLabelFonts) {
        // Checked first so that the error can name the package to install.
        if (!std::filesystem::is_regular_file(font.path)) {
            throw std::runtime_error(std::string("missing ") + font.path + ": install the Debian package " +
                                     font.package);
        }
        const std::string stored = "fonts/" + std::filesystem::path(font.path).filename().string();
        // A stored name that maps to itself has no asked name of its own, so the run stops here
        // before this font is copied.
        if (engine::pack::askedName(stored) == stored) {
            throw std::runtime_error(stored + " is no font the game asks for (engine/pack/FontNames.hpp)");
        }
        studio.pack.copy(stored, font.path);
    }
}

void installParticleDefinitions(Studio& studio) {
    for (const char* name : kParticleDefinitions) {
        studio.pack.copy(name, studio.sources / "particles" / name);
    }
}

} // namespace respack::art
