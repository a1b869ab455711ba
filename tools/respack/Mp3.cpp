#include "tools/respack/Mp3.hpp"

#include <algorithm>
#include <cmath>
#include <lame/lame.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace respack {

namespace {

constexpr int kBitRate = 96;
// LAME's algorithm quality: 2 is near-best and still instant for effects this short.
constexpr int kQuality = 2;

struct LameCloser {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

} // namespace

std::string encodeMp3(const Samples& samples) {
    std::unique_ptr<lame_global_flags, LameCloser> lame(lame_init());
    if (!lame) {
        throw std::runtime_error("mp3: LAME did not start");
    }
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_mode(lame.get(), MONO);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), kBitRate);
    lame_set_quality(lame.get(), kQuality);
    // An Info frame first: it says how many frames and bytes the file holds, so that a file cut short at a
    // frame boundary is still known to be cut (and decoders skip the encoder's delay with it).
    lame_set_bWriteVbrTag(lame.get(), 1);
    if (lame_init_params(lame.get()) < 0) {
        throw std::runtime_error("mp3: LAME refused the settings");
    }

    std::vector<short> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        return static_cast<short>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    // LAME's own bound for the output buffer: 1.25 times the samples plus 7200 bytes.
    std::vector<unsigned char> buffer(pcm.size() * 5 / 4 + 7200);
    const int encoded = lame_encode_buffer(lame.get(), pcm.data(), pcm.data(), static_cast<int>(pcm.size()),
                                           buffer.data(), static_cast<int>(buffer.size()));
    if (encoded < 0) {
        throw std::runtime_error("mp3: LAME failed to encode");
    }
    std::string out(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(encoded));
    const int flushed = lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
    if (flushed < 0) {
        throw std::runtime_error("mp3: LAME failed to flush");
    }
    out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(flushed));
    // LAME left an empty frame at the start for the Info frame, which is only complete now.
    const std::size_t tagBytes = lame_get_lametag_frame(lame.get(), buffer.data(), buffer.size());
    if (tagBytes == 0 || tagBytes > buffer.size() || tagBytes > out.size()) {
        throw std::runtime_error("mp3: LAME gave no Info frame");
    }
    std::copy_n(buffer.begin(), tagBytes, out.begin());
    return out;
}

} // namespace respack
