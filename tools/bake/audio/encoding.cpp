/*
 * Builds whole WAV and Ogg Vorbis files in memory. A WAV is a header followed by clamped 16-bit
 * samples. For Ogg, `encode_ogg` hands chunks to a `VorbisEncoder`, which turns samples into
 * blocks, blocks into packets and packets into pages, and gathers the pages' bytes until `finish`
 * gives them up.
 */
#include "bake/audio/encoding.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace ossuvel::synth {
namespace {

// Shifting keeps the result the same on any host: 44100 (0xAC44) in four bytes is 44 AC 00 00.
void append_little_endian(std::string& bytes, std::size_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

// Encodes one stream: the constructor writes the headers, then come any number of `write` calls
// and a single `finish`, which moves the bytes out. The library's states build on one another, so
// they are cleared in reverse order.
class VorbisEncoder {
public:
    VorbisEncoder() {
        constexpr float quality = 0.5F;
        constexpr int serial_number = 1;
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 2, sample_rate, quality) != 0) {
            // The destructor does not run for a constructor that throws, so this is cleared here.
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder does not start");
        }
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, serial_number);
        write_headers();
    }
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    ~VorbisEncoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    void write(const Stereo& stereo, std::size_t start, std::size_t count) {
        // The library lends one array per channel, and `buffer` steps through them alongside the
        // signals.
        float** buffer = vorbis_analysis_buffer(&state_, static_cast<int>(count));
        for (const Signal& channel : stereo)
            std::ranges::copy(std::span(channel).subspan(start, count), *buffer++);
        encode(static_cast<int>(count));
    }

    std::string finish() {
        encode(0);
        // The last page is seldom full, and `ogg_stream_pageout` would hold it back.
        write_pages(ogg_stream_flush);
        return std::move(bytes_);
    }

private:
    void write_headers() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        std::array<ogg_packet, 3> headers;
        vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        vorbis_comment_clear(&comment);
        // Flushing makes the audio begin on a fresh page, as Ogg Vorbis requires.
        write_pages(ogg_stream_flush);
    }

    /// A count of 0 ends the stream.
    void encode(int count) {
        vorbis_analysis_wrote(&state_, count);
        // One write may complete no block or several, as the encoder holds samples back until it
        // has enough.
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block_, &packet);
            ogg_stream_packetin(&stream_, &packet);
            write_pages(ogg_stream_pageout);
        }
    }

    void write_pages(int (*next_page)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next_page(&stream_, &page) != 0;) {
            bytes_.append(page.header, page.header + page.header_len);
            bytes_.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_;
    vorbis_dsp_state state_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::string bytes_;
};

} // namespace

std::string encode_wav(const Signal& signal) {
    // `header_rest` is what follows the size field before the samples: 4 for `WAVE`, 8 + 16 for
    // the format chunk and 8 for the data chunk's head.
    constexpr std::size_t sample_bytes = 2, format_bytes = 16, pcm = 1, channels = 1, header_rest = 36;
    const std::size_t data_bytes = signal.size() * sample_bytes;
    std::string bytes = "RIFF";
    append_little_endian(bytes, header_rest + data_bytes, 4);
    bytes += "WAVEfmt ";
    append_little_endian(bytes, format_bytes, 4);
    append_little_endian(bytes, pcm, 2);
    append_little_endian(bytes, channels, 2);
    append_little_endian(bytes, sample_rate, 4);
    append_little_endian(bytes, sample_rate * sample_bytes, 4);
    append_little_endian(bytes, sample_bytes, 2);
    append_little_endian(bytes, 8 * sample_bytes, 2);
    bytes += "data";
    append_little_endian(bytes, data_bytes, 4);
    for (const float sample : signal) {
        // Clamping first keeps loud peaks from wrapping round to the other sign.
        const long level = std::lround(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX);
        append_little_endian(bytes, static_cast<std::uint16_t>(level), 2);
    }
    return bytes;
}

std::string encode_ogg(const Stereo& stereo) {
    constexpr std::size_t chunk = 4096;
    VorbisEncoder encoder;
    // Both channels must be this long, as the left one alone sets the chunks.
    const std::size_t length = stereo[0].size();
    for (std::size_t at = 0; at < length; at += chunk)
        encoder.write(stereo, at, std::min(chunk, length - at));
    return encoder.finish();
}

} // namespace ossuvel::synth
