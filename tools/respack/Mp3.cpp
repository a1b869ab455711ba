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
    // No Xing/Info frame: it is only needed for seeking in long files.
    lame_set_bWriteVbrTag(lame.get(), 0);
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
    return out;
}

} // namespace respack
