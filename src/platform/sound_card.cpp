/*
 * Passes the game's sound orders to a mixer that runs in SDL's audio callback. Each order is a
 * closure put in orders_ under orders_mutex_; the callback takes the whole batch, runs it in order
 * and then mixes the buffer. The catalog is held by reference and must outlive the card.
 */
#include "platform/sound_card.h"

#include <SDL.h>

#include "platform/sound_files.h"

namespace ossuvel {
namespace {

constexpr int samples_per_buffer = 1024;

} // namespace

SoundCard::SoundCard(const std::filesystem::path& data_folder, const Catalog& catalog)
    : mixer_([data_folder, &catalog](Sound sound) {
          const SoundInfo* info = catalog.find(sound);
          return info ? open_sound(data_folder, *info) : nullptr;
      }) {}

bool SoundCard::open() {
    // audio_ stays set after a failed try, so a second call only reports how the first one ended.
    if (audio_) return is_open();
    audio_.emplace(SDL_INIT_AUDIO);
    const auto callback = [](void* card, Uint8* bytes, int count) {
        // SDL counts in bytes: 8192 of them are 1024 samples of two four-byte floats.
        static_cast<SoundCard*>(card)->fill(
            {reinterpret_cast<StereoSample*>(bytes), count / sizeof(StereoSample)});
    };
    const SDL_AudioSpec format{.freq = Mixer::samples_per_second,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = samples_per_buffer,
                               .callback = callback,
                               .userdata = this};
    if (audio_->started()) device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (is_open()) {
        SDL_PauseAudioDevice(device_, SDL_FALSE);
        return true;
    }
    const std::lock_guard lock(orders_mutex_);
    absent_ = true;
    orders_.clear();
    return false;
}

SoundCard::~SoundCard() {
    // Closing waits for a running callback, so fill does not meet a destroyed mixer.
    if (is_open()) SDL_CloseAudioDevice(device_);
}

void SoundCard::play(Sound sound, Playback playback) {
    queue([=, this] { mixer_.play(sound, playback); });
}

void SoundCard::stop(Sound sound) {
    queue([=, this] { mixer_.stop(sound); });
}

void SoundCard::fade(Sound sound, double level, double seconds) {
    queue([=, this] { mixer_.fade(sound, level, seconds); });
}

void SoundCard::queue(Order order) {
    const std::lock_guard lock(orders_mutex_);
    if (!absent_) orders_.push_back(std::move(order));
}

void SoundCard::fill(std::span<StereoSample> out) {
    std::unique_lock lock(orders_mutex_);
    const std::vector<Order> orders = std::exchange(orders_, {});
    // Let go before the orders run, so that the game can queue more while one of them is slow.
    lock.unlock();
    for (const Order& order : orders) order();
    mixer_.mix(out);
}

} // namespace ossuvel
