// respack: paints, letters, synthesises and copies every file of the game's resource pack from Debian's
// fonts and emoji, and refuses to finish unless it made exactly the files of the manifest. A finished pack
// carries a copy of the manifest, which is how the program tells it from any other folder.
//
//   respack --manifest resources/manifest.txt --sources resources --out build/resources
//           [--icons build/icons] [--depfile FILE --depfile-target OUTPUT]
//
// --icons also paints the desktop's icons of the game (not part of the pack: the game never asks for them).
//
// The same inputs give byte-identical files on every run: no clock, no unseeded randomness, no threads.

#include "engine/pack/PackNames.hpp"
#include "tools/respack/Emoji.hpp"
#include "tools/respack/FontSources.hpp"
#include "tools/respack/Manifest.hpp"
#include "tools/respack/PackWriter.hpp"
#include "tools/respack/Text.hpp"
#include "tools/respack/art/CopiedFiles.hpp"
#include "tools/respack/art/DesktopIcons.hpp"
#include "tools/respack/art/Hud.hpp"
#include "tools/respack/art/Levels.hpp"
#include "tools/respack/art/Menus.hpp"
#include "tools/respack/art/Panels.hpp"
#include "tools/respack/art/Sounds.hpp"
#include "tools/respack/art/Studio.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kExitUsage = 2;

struct Options {
    std::filesystem::path manifest;
    std::filesystem::path sources;
    std::filesystem::path out;
    std::optional<std::filesystem::path> icons;
    std::optional<std::filesystem::path> depfile;
    std::filesystem::path depfileTarget;
};

void printUsage() {
    std::fprintf(stderr, "usage: respack --manifest FILE --sources DIR --out DIR"
                         " [--icons DIR] [--depfile FILE --depfile-target OUTPUT]\n");
}

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        const std::filesystem::path value = argv[++i];
        if (flag == "--manifest") {
            options.manifest = value;
        } else if (flag == "--sources") {
            options.sources = value;
        } else if (flag == "--out") {
            options.out = value;
        } else if (flag == "--icons") {
            options.icons = value;
        } else if (flag == "--depfile") {
            options.depfile = value;
        } else if (flag == "--depfile-target") {
            options.depfileTarget = value;
        } else {
            return std::nullopt;
        }
    }
    if (options.manifest.empty() || options.sources.empty() || options.out.empty() ||
        options.depfile.has_value() == options.depfileTarget.empty()) {
        return std::nullopt;
    }
    return options;
}

// Spaces in a make-style dependency list are escaped with a backslash.
std::string escapeForDepfile(const std::string& path) {
    std::string out;
    for (const char c : path) {
        if (c == ' ' || c == '#') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

// Every file the run read, so the build runs it again when one of them changes. The target is the one
// output the build names the rule by.
void writeDepfile(const std::filesystem::path& depfile, const std::filesystem::path& target,
                  const std::vector<std::filesystem::path>& inputs) {
    std::ofstream out(depfile, std::ios::trunc);
    out << escapeForDepfile(std::filesystem::absolute(target).string()) << ":";
    for (const auto& input : inputs) {
        out << " \\\n  " << escapeForDepfile(std::filesystem::absolute(input).string());
    }
    out << "\n";
}

class SdlLibraries {
public:
    SdlLibraries() {
        if (TTF_Init() != 0) {
            throw std::runtime_error(std::string("SDL2_ttf did not start: ") + TTF_GetError());
        }
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            throw std::runtime_error(std::string("SDL2_image has no PNG support: ") + IMG_GetError());
        }
    }
    ~SdlLibraries() {
        IMG_Quit();
        TTF_Quit();
    }
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
};

int run(const Options& options) {
    const std::set<std::string> manifest = respack::readManifest(options.manifest);
    std::filesystem::remove(options.out / engine::pack::kPackStamp);
    SdlLibraries libraries;
    respack::TextRenderer text;
    respack::EmojiSource emoji;
    respack::PackWriter pack(options.out);
    respack::art::Studio studio{text, emoji, pack, options.sources};

    const std::vector<respack::Image> backdrops = respack::art::paintLevels(studio);
    respack::art::paintMenus(studio, backdrops);
    respack::art::paintHud(studio);
    respack::art::paintPanels(studio);
    respack::art::makeSounds(studio);
    respack::art::installFonts(studio);
    respack::art::installParticleDefinitions(studio);

    const respack::ManifestDifference difference = respack::compareWithManifest(manifest, pack.written());
    for (const std::string& name : difference.missing) {
        std::fprintf(stderr, "respack: %s is in the manifest but was not made\n", name.c_str());
    }
    for (const std::string& name : difference.unlisted) {
        std::fprintf(stderr, "respack: %s was made but is not in the manifest\n", name.c_str());
    }
    if (!difference.empty()) {
        return 1;
    }
    if (options.icons) {
        respack::PackWriter icons(*options.icons);
        respack::art::paintDesktopIcons(studio, icons);
    }
    std::filesystem::copy_file(options.manifest, options.out / engine::pack::kPackStamp,
                               std::filesystem::copy_options::overwrite_existing);
    if (options.depfile) {
        std::vector<std::filesystem::path> inputs{options.manifest};
        for (const std::filesystem::path& read : pack.read()) {
            inputs.push_back(read);
        }
        for (const std::string& font : text.opened()) {
            inputs.emplace_back(font);
        }
        inputs.emplace_back(respack::kEmojiFont.path);
        writeDepfile(*options.depfile, options.depfileTarget, inputs);
    }
    std::printf("respack: %zu files in %s\n", pack.written().size(), options.out.string().c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        printUsage();
        return kExitUsage;
    }
    try {
        return run(*options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "respack: %s\n", error.what());
        return 1;
    }
}
