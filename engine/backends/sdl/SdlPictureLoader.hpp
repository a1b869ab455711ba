#pragma once

#include "engine/backends/sdl/QoiDecoder.hpp"

#include <SDL_rect.h>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

struct SDL_Surface;

namespace engine::sdl {

// What a picture file's first bytes say, read in microseconds without decoding it.
enum class PictureFormat { Qoi, Png };
struct PictureHeader {
    PictureFormat format = PictureFormat::Qoi;
    int width = 0;
    int height = 0;
};

// The header of a QOI or PNG file; nullopt for anything else (or a side of 0 or over kMaxPictureSide).
[[nodiscard]] std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& file);

// A QOI file too large for any picture we accept, stored as plainly as QOI can, is not ours.
inline constexpr std::size_t kMaxQoiFileBytes =
    std::size_t{kMaxPictureSide} * std::size_t{kMaxPictureSide} * 5 + 64;

// Decodes the bytes of a QOI file into a new RGBA32 surface (the caller frees it); null when they are not a
// whole QOI picture. Needs nothing of SDL_image, so any thread may call it.
[[nodiscard]] SDL_Surface* decodeQoiSurface(std::string_view bytes);

// A picture decoded on its own surface (the taker frees it; null when the file was broken), and where it
// is not all fully opaque (translucentArea).
struct DecodedPicture {
    SDL_Surface* surface = nullptr;
    SDL_Rect translucent{};
};

// A QOI file read into `buffer` (readResourceFile) and decoded as decodeQoiSurface decodes it.
[[nodiscard]] DecodedPicture decodeQoiFile(const std::filesystem::path& file, std::string& buffer);

// Decodes QOI pictures on a thread of its own, ahead of the moment the game draws them. It only makes
// surfaces: textures are made by whoever takes a surface, on the thread that draws. What is decoded does
// not depend on when: a picture taken before its turn came is decoded there and then by the taker, so a
// frame looks the same whether or not the loader got there first.
//
// Each file has holders (the prefetch list); the decoded surface is kept while anyone holds it, and
// dropped when the last one lets go or a draw takes it.
class SdlPictureLoader {
public:
    SdlPictureLoader();
    ~SdlPictureLoader();
    SdlPictureLoader(const SdlPictureLoader&) = delete;
    SdlPictureLoader& operator=(const SdlPictureLoader&) = delete;

    // One more holder of the file; its decoding is queued the first time.
    void hold(const std::filesystem::path& file);
    // One holder less; the last one drops a queued job or a decoded surface.
    void letGo(const std::filesystem::path& file);
    // The file's picture, taken from the loader, which ends every hold on it: waited for if being decoded
    // now. Nullopt when nobody holds the file, or when its turn had not come (the loader then forgets it,
    // and the taker decodes it where it wants it).
    [[nodiscard]] std::optional<DecodedPicture> takeHeld(const std::filesystem::path& file);
    // A picture decoded whole and not taken yet, taken as takeHeld would; nullopt when there is none.
    // Never waits.
    [[nodiscard]] std::optional<std::pair<std::filesystem::path, DecodedPicture>> takeDecoded();
    // Waits until nothing is queued or being decoded (tests and benchmarks).
    void finishQueued();
    // Surfaces decoded and not yet taken, and their bytes (the memory a prefetch holds).
    [[nodiscard]] std::size_t decodedCount() const;
    [[nodiscard]] std::size_t decodedBytes() const;

private:
    enum class State { Queued, Decoding, Done };
    struct Job {
        State state = State::Queued;
        int holders = 0;
        DecodedPicture picture;
        // Taken or dropped while being decoded: the worker frees what it made.
        bool abandoned = false;
    };
    void work();
    void startWorker();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::map<std::filesystem::path, Job> m_jobs;
    std::deque<std::filesystem::path> m_queue;
    // Jobs the worker is decoding now.
    int m_decoding = 0;
    // The worker's: the file being decoded.
    std::string m_fileBytes;
    bool m_stopping = false;
    std::thread m_worker;
};

} // namespace engine::sdl
