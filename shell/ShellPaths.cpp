#include "shell/ShellPaths.hpp"

#include <SDL.h>
#include <string>

namespace shell {

namespace {
constexpr const char* kOrganisation = "PelkTovin";
constexpr const char* kApplication = "PelkTovin";
constexpr const char* kStoreFile = "progress.store";
constexpr const char* kResourceFolder = "resources";
} // namespace

std::filesystem::path resourceFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        return std::filesystem::path(kResourceFolder);
    }
    std::filesystem::path folder = std::filesystem::path(base) / kResourceFolder;
    SDL_free(base);
    return folder;
}

std::filesystem::path defaultStorePath(engine::LogSink& log) {
    char* pref = SDL_GetPrefPath(kOrganisation, kApplication);
    if (pref == nullptr) {
        log.diagnostic(std::string("store: no per-user data folder (") + SDL_GetError() +
                       "); keeping progress in ./" + kStoreFile);
        return std::filesystem::path(kStoreFile);
    }
    std::filesystem::path path = std::filesystem::path(pref) / kStoreFile;
    SDL_free(pref);
    return path;
}

} // namespace shell
