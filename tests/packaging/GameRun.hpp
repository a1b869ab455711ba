#pragma once

// Runs the game as a player would from a shell, built or installed, headless on a script in a folder of
// its own; and reads what it left there: screenshots and scene dumps.

#include "tests/support/Command.hpp"
#include "tests/support/RgbaPicture.hpp"
#include "tests/tools/respack/PackTestSupport.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace packaging_test {

using test_support::CommandResult;
using test_support::shellQuoted;
using test_support::TempFolder;

inline constexpr int kFrameWidth = 1024;
inline constexpr int kFrameHeight = 768;

// The program the build made, as ./play.sh runs it.
inline std::filesystem::path builtProgram() {
    return pack_test::buildFolder() / "pelk-tovin";
}

inline std::filesystem::path examplesFolder() {
    return pack_test::sourceFolder() / "examples";
}

// `program --headless --script SCRIPT`, run in `folder` (where its pictures land) with its progress kept
// there too, and `environment` (NAME=value words) before it.
inline CommandResult playScript(const std::filesystem::path& program, const std::filesystem::path& script,
                                const std::filesystem::path& folder, const std::string& environment = "") {
    return test_support::runCommand("cd " + shellQuoted(folder) + " && " + environment + " " +
                                        shellQuoted(program) + " --headless --script " + shellQuoted(script) +
                                        " --store " + shellQuoted(folder / "progress.store"),
                                    folder);
}

// The command the program suggests when it cannot open a window (the line after the message), or "".
inline std::string suggestedCommand(const std::string& err) {
    const std::string lead = "for example the one that plays level 1:\n  ";
    const std::size_t at = err.find(lead);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t start = at + lead.size();
    return err.substr(start, err.find('\n', start) - start);
}

// Runs the suggested command in `folder`, as a person would paste it there, with progress kept there too.
inline CommandResult runSuggested(const std::string& command, const std::filesystem::path& folder) {
    return test_support::runCommand("cd " + shellQuoted(folder) + " && " + command + " --store " +
                                        shellQuoted(folder / "progress.store"),
                                    folder);
}

// The script with a scene dump NAME.json after each "screenshot NAME.png", so a test can tell what each
// picture shows.
inline std::string withDumps(const std::string& script) {
    std::istringstream lines(script);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        out += line + "\n";
        const std::string command = "screenshot ";
        if (line.starts_with(command) && line.ends_with(".png")) {
            out += "dump " + line.substr(command.size(), line.size() - command.size() - 4) + ".json\n";
        }
    }
    return out;
}

// What a scene dump says is on the screen.
struct Screen {
    std::string layer;
    // Pictures that are visible and lie at least partly inside the frame.
    std::set<std::string> pictures;
};

inline void collectShown(const nlohmann::json& node, std::set<std::string>& pictures) {
    if (!node.value("visible", false)) {
        return;
    }
    if (node.contains("image") && node.contains("box")) {
        const nlohmann::json& box = node["box"];
        const bool inside = box[0].get<double>() < kFrameWidth && box[2].get<double>() > 0 &&
                            box[1].get<double>() < kFrameHeight && box[3].get<double>() > 0;
        if (inside) {
            pictures.insert(node["image"].get<std::string>());
        }
    }
    for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) {
        collectShown(child, pictures);
    }
}

inline std::optional<Screen> readScreen(const std::filesystem::path& dump) {
    const nlohmann::json document = nlohmann::json::parse(test_support::readFile(dump), nullptr, false);
    if (document.is_discarded() || !document.contains("layer") || !document.contains("nodes")) {
        return std::nullopt;
    }
    Screen screen;
    screen.layer = document["layer"].get<std::string>();
    for (const nlohmann::json& node : document["nodes"]) {
        collectShown(node, screen.pictures);
    }
    return screen;
}

// Pixels of the placeholder's magenta in a screenshot: none in a frame drawn from the resource pack, many
// when the program found no pack. -1 when the file is no picture.
inline long placeholderPixels(const std::filesystem::path& screenshot) {
    const test_support::RgbaPicture picture = test_support::RgbaPicture::fromFile(screenshot);
    if (!picture.ok()) {
        return -1;
    }
    const test_support::Rgb magenta{255, 0, 255};
    long count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            count += picture.pixel(x, y) == magenta ? 1 : 0;
        }
    }
    return count;
}

} // namespace packaging_test
