#include "engine/backends/sdl/SdlPictureLoader.hpp"

#include "engine/backends/sdl/ResourceFileChecks.hpp"
#include "engine/backends/sdl/TranslucentArea.hpp"

#include <SDL.h>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace engine::sdl {

namespace {

constexpr std::size_t kHeaderBytes = 24;
constexpr std::uint32_t kPngHeaderLength = 13;
constexpr std::string_view kPngHeaderChunk = "IHDR";

} // namespace

std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, kHeaderBytes> bytes{};
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    const std::string_view start(reinterpret_cast<const char*>(bytes.data()), got);
    PictureHeader header;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (const std::optional<QoiSize> qoi = qoiSize(start)) {
        header.format = PictureFormat::Qoi;
        width = static_cast<std::uint32_t>(qoi->width);
        height = static_cast<std::uint32_t>(qoi->height);
    } else if (got >= kHeaderBytes && start.starts_with(kPngSignature) &&
               bigEndian(start, 8, 4) == kPngHeaderLength && start.substr(12, 4) == kPngHeaderChunk) {
        header.format = PictureFormat::Png;
        width = bigEndian(start, 16, 4);
        height = bigEndian(start, 20, 4);
    } else {
        return std::nullopt;
    }
    if (!acceptablePictureSide(width) || !acceptablePictureSide(height)) {
        return std::nullopt;
    }
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    return header;
}

DecodedPicture decodeQoiFile(const std::filesystem::path& file, std::string& buffer) {
    DecodedPicture picture;
    const std::optional<std::string_view> bytes = readResourceFile(file, kMaxQoiFileBytes, buffer);
    picture.surface = bytes ? decodeQoiSurface(*bytes) : nullptr;
    picture.translucent = translucentArea(picture.surface);
    return picture;
}

SDL_Surface* decodeQoiSurface(std::string_view bytes) {
    const std::optional<QoiSize> size = qoiSize(bytes);
    if (!size) {
        return nullptr;
    }
    const std::ptrdiff_t pitch = static_cast<std::ptrdiff_t>(size->width) * 4;
    // Every pixel is written by the decoder: the memory needs no clearing first, as SDL's own surfaces get.
    void* pixels = SDL_malloc(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(size->height));
    if (pixels == nullptr || !decodeQoi(bytes, static_cast<std::uint8_t*>(pixels), pitch)) {
        SDL_free(pixels);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, size->width, size->height, 32, static_cast<int>(pitch), SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        SDL_free(pixels);
        return nullptr;
    }
    // The surface owns its pixels from now on: SDL_FreeSurface frees them with SDL_free.
    surface->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
    return surface;
}

SdlPictureLoader::SdlPictureLoader() = default;

SdlPictureLoader::~SdlPictureLoader() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) {
        m_worker.join();
    }
    for (auto& [file, job] : m_jobs) {
        SDL_FreeSurface(job.picture.surface);
    }
}

void SdlPictureLoader::startWorker() {
    if (!m_worker.joinable()) {
        m_worker = std::thread([this] { work(); });
    }
}

void SdlPictureLoader::hold(const std::filesystem::path& file) {
    const std::lock_guard lock(m_mutex);
    auto [it, added] = m_jobs.try_emplace(file);
    Job& job = it->second;
    ++job.holders;
    job.abandoned = false;
    if (added) {
        m_queue.push_back(file);
        startWorker();
        m_wake.notify_one();
    }
}

void SdlPictureLoader::letGo(const std::filesystem::path& file) {
    const std::lock_guard lock(m_mutex);
    const auto it = m_jobs.find(file);
    if (it == m_jobs.end() || --it->second.holders > 0) {
        return;
    }
    if (it->second.state == State::Decoding) {
        it->second.abandoned = true;
        return;
    }
    SDL_FreeSurface(it->second.picture.surface);
    m_jobs.erase(it);
}

std::optional<DecodedPicture> SdlPictureLoader::takeHeld(const std::filesystem::path& file) {
    std::unique_lock lock(m_mutex);
    const auto it = m_jobs.find(file);
    if (it == m_jobs.end()) {
        return std::nullopt;
    }
    if (it->second.state == State::Queued) {
        // Its turn has not come: the taker decodes it rather than wait. The queue's entry finds no job and
        // is passed over.
        m_jobs.erase(it);
        return std::nullopt;
    }
    it->second.abandoned = false;
    m_done.wait(lock, [&] { return it->second.state == State::Done; });
    const DecodedPicture picture = it->second.picture;
    m_jobs.erase(it);
    return picture;
}

std::optional<std::pair<std::filesystem::path, DecodedPicture>> SdlPictureLoader::takeDecoded() {
    const std::lock_guard lock(m_mutex);
    for (auto it = m_jobs.begin(); it != m_jobs.end(); ++it) {
        if (it->second.state == State::Done && it->second.picture.surface != nullptr) {
            std::pair<std::filesystem::path, DecodedPicture> taken{it->first, it->second.picture};
            m_jobs.erase(it);
            return taken;
        }
    }
    return std::nullopt;
}

void SdlPictureLoader::finishQueued() {
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return m_queue.empty() && m_decoding == 0; });
}

std::size_t SdlPictureLoader::decodedCount() const {
    const std::lock_guard lock(m_mutex);
    std::size_t count = 0;
    for (const auto& [file, job] : m_jobs) {
        count += job.picture.surface != nullptr ? 1 : 0;
    }
    return count;
}

std::size_t SdlPictureLoader::decodedBytes() const {
    const std::lock_guard lock(m_mutex);
    std::size_t bytes = 0;
    for (const auto& [file, job] : m_jobs) {
        if (const SDL_Surface* surface = job.picture.surface) {
            bytes += static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h);
        }
    }
    return bytes;
}

void SdlPictureLoader::work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
        if (m_stopping) {
            return;
        }
        const std::filesystem::path file = std::move(m_queue.front());
        m_queue.pop_front();
        const auto it = m_jobs.find(file);
        if (it == m_jobs.end() || it->second.state != State::Queued) {
            m_done.notify_all();
            continue;
        }
        it->second.state = State::Decoding;
        ++m_decoding;
        lock.unlock();
        const DecodedPicture picture = decodeQoiFile(file, m_fileBytes);
        lock.lock();
        // A decoding job is never erased by others (they mark it abandoned), so the iterator still holds.
        --m_decoding;
        if (it->second.abandoned) {
            SDL_FreeSurface(picture.surface);
            m_jobs.erase(it);
        } else {
            it->second.state = State::Done;
            it->second.picture = picture;
        }
        m_done.notify_all();
    }
}

} // namespace engine::sdl
