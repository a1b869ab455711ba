#include "tools/respack/art/CopiedFiles.hpp"

#include "tools/respack/FontSources.hpp"

#include <array>
#include <filesystem>
#include <stdexcept>

namespace respack::art {

namespace {

constexpr std::array kParticleDefinitions{
    "levelscreen2.plist", "level1bg.plist",  "level7bg1.plist",
    "level7bg2.plist",    "level8bg3.plist", "hint_particle.plist",
};

} // namespace

void installFonts(Studio& studio) {
    for (const InstalledFont& font : kInstalledFonts) {
        if (!std::filesystem::is_regular_file(font.source.path)) {
            throw std::runtime_error(std::string("missing ") + font.source.path +
                                     ": install the Debian package " + font.source.package);
        }
        studio.pack.copy(font.name, font.source.path);
    }
}

void installParticleDefinitions(Studio& studio) {
    for (const char* name : kParticleDefinitions) {
        studio.pack.copy(name, studio.sources / "particles" / name);
    }
}

} // namespace respack::art
