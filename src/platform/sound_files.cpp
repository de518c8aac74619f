#include "platform/sound_files.h"

#include <SDL.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <fmt/core.h>

namespace ossuvel {
namespace {

constexpr int samples_per_read = 1024;

class WavStream : public SampleStream {
public:
    bool open(const std::filesystem::path& file) {
        Uint8* bytes = nullptr;
        if (!SDL_LoadWAV(file.c_str(), &format_, &bytes, &size_)) return false;
        bytes_.reset(bytes);
        converter_.reset(SDL_NewAudioStream(format_.format, format_.channels, format_.freq, AUDIO_F32SYS, 2,
                                            format_.freq));
        if (converter_) rewind();
        return converter_ != nullptr;
    }

    int samples_per_second() const override { return format_.freq; }

    std::span<const StereoSample> read() override {
        const int bytes = SDL_AudioStreamGet(converter_.get(), samples_.data(), sizeof samples_);
        return std::span(samples_).first(static_cast<std::size_t>(std::max(bytes, 0)) / sizeof(StereoSample));
    }

    void rewind() override {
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

    bool open(const std::filesystem::path& file) { return ov_fopen(file.c_str(), &file_) == 0; }

    int samples_per_second() const override { return static_cast<int>(file_.vi->rate); }

    std::span<const StereoSample> read() override {
        float** channels = nullptr;
        const long count = std::max(ov_read_float(&file_, &channels, samples_per_read, nullptr), 0L);
        const int right = ov_info(&file_, -1)->channels > 1 ? 1 : 0;
        for (long i = 0; i < count; ++i) samples_[i] = {channels[0][i], channels[right][i]};
        return std::span(samples_).first(count);
    }

    void rewind() override { ov_pcm_seek(&file_, 0); }

private:
    OggVorbis_File file_{};
    std::array<StereoSample, samples_per_read> samples_;
};

template <class Stream>
std::unique_ptr<SampleStream> opened(const std::filesystem::path& file) {
    auto stream = std::make_unique<Stream>();
    if (stream->open(file)) return stream;
    fmt::print(stderr, "ossuvel: cannot read {}\n", file.string());
    return nullptr;
}

} // namespace

std::unique_ptr<SampleStream> open_sound(const std::filesystem::path& data_folder, const SoundInfo& sound) {
    const std::string_view name = sound.sound.name();
    return sound.is_music ? opened<OggStream>(data_folder / fmt::format("music/{}.ogg", name))
                          : opened<WavStream>(data_folder / fmt::format("sounds/{}.wav", name));
}

} // namespace ossuvel
