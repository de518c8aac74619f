// Reads baked audio back, to see what a player would get.
#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "bake/audio/signal.h"
#include "bake/support/files.h"

namespace ossuvel::synth {

// Skips the 44 bytes of header that `encode_wav` writes, without parsing them.
inline Signal decode_wav(const std::filesystem::path& file) {
    constexpr std::size_t header_bytes = 44;
    const std::string bytes = bake::read_file(file);
    Signal signal;
    for (std::size_t at = header_bytes; at + 1 < bytes.size(); at += 2) {
        // The high byte carries the sign and the low one must not: FE FF is -1 * 256 + 254 = -2.
        const int level =
            static_cast<signed char>(bytes[at + 1]) * 256 + static_cast<unsigned char>(bytes[at]);
        signal.push_back(static_cast<float>(level) / INT16_MAX);
    }
    return signal;
}

/// Peaks above full scale are kept, not clipped.
inline Stereo decode_ogg(const std::filesystem::path& file) {
    OggVorbis_File stream;
    if (ov_fopen(file.c_str(), &stream) != 0) throw std::runtime_error("cannot decode " + file.string());
    Stereo stereo;
    float** channels = nullptr;
    for (long count; (count = ov_read_float(&stream, &channels, sample_rate, nullptr)) > 0;) {
        // The decoder owns `channels` and reuses it at the next read, so the samples are copied
        // out now. Both sides are read, so the file must be stereo.
        for (std::size_t side = 0; side < stereo.size(); ++side) {
            stereo[side].insert(stereo[side].end(), channels[side], channels[side] + count);
        }
    }
    ov_clear(&stream);
    return stereo;
}

} // namespace ossuvel::synth
