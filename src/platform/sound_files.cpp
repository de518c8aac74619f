/*
 * Gives the mixer one kind of stream, stereo float samples in blocks of at most 1024, from either
 * WAV or Ogg Vorbis files. open_sound picks the reader by the sound's kind, and a stream is handed
 * out only once its open has succeeded, which the other methods rely on. Each read returns a view
 * of the stream's own buffer, which the next read overwrites.
 */
#include "platform/sound_files.h"

#include <SDL.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <fmt/core.h>

#include "platform/text_paths.h"

namespace ossuvel {
namespace {

constexpr int samples_per_read = 1024;

// Music is read through SDL, which takes file names in UTF-8 on every system.
SDL_RWops* as_file(void* source) {
    return static_cast<SDL_RWops*>(source);
}

// vorbisfile wants 0 or -1 from a seek, where SDL returns the new position, so a seek to 500 must
// answer 0. Closing goes through here too, which makes an opened stream the owner of its SDL file.
const ov_callbacks read_through_sdl{
    .read_func = [](void* bytes, std::size_t size, std::size_t count,
                    void* source) { return SDL_RWread(as_file(source), bytes, size, count); },
    .seek_func = [](void* source, ogg_int64_t offset,
                    int origin) { return SDL_RWseek(as_file(source), offset, origin) < 0 ? -1 : 0; },
    .close_func = [](void* source) { return SDL_RWclose(as_file(source)); },
    .tell_func = [](void* source) { return static_cast<long>(SDL_RWtell(as_file(source))); }};

class WavStream : public SampleStream {
public:
    bool open(const std::filesystem::path& file) {
        Uint8* bytes = nullptr;
        if (!SDL_LoadWAV(text_of_path(file).c_str(), &format_, &bytes, &size_)) return false;
        bytes_.reset(bytes);
        // Only the sample format and the channel count are converted. The rate is the same on both
        // sides, so samples_per_second can report the file's own.
        converter_.reset(SDL_NewAudioStream(format_.format, format_.channels, format_.freq, AUDIO_F32SYS, 2,
                                            format_.freq));
        if (converter_) rewind();
        return converter_ != nullptr;
    }

    int samples_per_second() const override { return format_.freq; }

    std::span<const StereoSample> read() override {
        const int bytes = SDL_AudioStreamGet(converter_.get(), samples_.data(), sizeof samples_);
        // SDL answers -1 on an error, which becomes an empty span, as at the end of the sound.
        return std::span(samples_).first(static_cast<std::size_t>(std::max(bytes, 0)) / sizeof(StereoSample));
    }

    void rewind() override {
        // Drops what is left unread, or the sound would start again only after its old remainder.
        // The flush tells the converter that no more input comes, so it gives out the last samples
        // instead of holding them back.
        SDL_AudioStreamClear(converter_.get());
        SDL_AudioStreamPut(converter_.get(), bytes_.get(), static_cast<int>(size_));
        SDL_AudioStreamFlush(converter_.get());
    }

private:
    SDL_AudioSpec format_{};
    Uint32 size_ = 0;
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> bytes_{nullptr, SDL_FreeWAV};
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter_{nullptr, SDL_FreeAudioStream};
    std::array<StereoSample, samples_per_read> samples_;
};

class OggStream : public SampleStream {
public:
    ~OggStream() override { ov_clear(&file_); }

    bool open(const std::filesystem::path& file) {
        SDL_RWops* source = SDL_RWFromFile(text_of_path(file).c_str(), "rb");
        if (!source) return false;
        // On success file_ takes over the source, and ov_clear closes it.
        if (ov_open_callbacks(source, &file_, nullptr, 0, read_through_sdl) == 0) return true;
        SDL_RWclose(source); // which a failed open leaves to its caller
        return false;
    }

    int samples_per_second() const override { return static_cast<int>(file_.vi->rate); }

    std::span<const StereoSample> read() override {
        float** channels = nullptr;
        // Errors come back as negative numbers and are treated as no samples.
        const long count = std::max(ov_read_float(&file_, &channels, samples_per_read, nullptr), 0L);
        // A mono track plays its one channel on both sides. Asked at each read, since a chained
        // Ogg file may change its channel count from one part to the next.
        const int right = ov_info(&file_, -1)->channels > 1 ? 1 : 0;
        for (long i = 0; i < count; ++i) samples_[i] = {channels[0][i], channels[right][i]};
        return std::span(samples_).first(count);
    }

    void rewind() override { ov_pcm_seek(&file_, 0); }

private:
    // Zeroed, so that ov_clear in the destructor finds nothing to free if the file was never
    // opened.
    OggVorbis_File file_{};
    std::array<StereoSample, samples_per_read> samples_;
};

template <class Stream>
std::unique_ptr<SampleStream> opened(const std::filesystem::path& file) {
    auto stream = std::make_unique<Stream>();
    if (stream->open(file)) return stream;
    fmt::print(stderr, "ossuvel: cannot read {}\n", text_of_path(file));
    return nullptr;
}

} // namespace

std::unique_ptr<SampleStream> open_sound(const std::filesystem::path& data_folder, const SoundInfo& sound) {
    const std::string_view name = sound.sound.name();
    return sound.is_music ? opened<OggStream>(data_folder / fmt::format("music/{}.ogg", name))
                          : opened<WavStream>(data_folder / fmt::format("sounds/{}.wav", name));
}

} // namespace ossuvel
