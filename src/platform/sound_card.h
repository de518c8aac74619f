#pragma once

#include <filesystem>
#include <mutex>

#include "engine/catalog.h"
#include "engine/mixer.h"
#include "platform/gl_window.h"

namespace ossuvel {

// Runs a mixer on the audio thread. The game only queues its orders, so no frame waits for a file.
class SoundCard : public AudioOutput {
public:
    SoundCard(const std::filesystem::path& data_folder, const Catalog& catalog);
    ~SoundCard() override;

    // False on a machine without one. It must then be given no orders.
    bool is_open() const { return device_ != 0; }

    void play(Sound sound, Playback playback) override;
    void stop(Sound sound) override;
    void fade(Sound sound, double level, double seconds) override;

private:
    using Order = std::function<void()>;

    void queue(Order order);
    void fill(std::span<StereoSample> out);

    SdlSubsystem audio_;
    Mixer mixer_;
    std::mutex orders_mutex_;
    std::vector<Order> orders_;
    unsigned device_ = 0;
};

} // namespace ossuvel
