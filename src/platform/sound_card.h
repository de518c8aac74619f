#pragma once

#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/catalog.h"
#include "engine/mixer.h"
#include "platform/gl_window.h"

namespace ossuvel {

// Runs a mixer on the audio thread. The game only queues its orders, so no frame waits for a file.
class SoundCard : public AudioOutput {
public:
    // Closed until it is opened: the orders that it is given wait for that.
    SoundCard(const std::filesystem::path& data_folder, const Catalog& catalog);
    ~SoundCard() override;

    // Opening a device takes a while, and the first frame can do without it. On a machine without one it
    // stays closed, and the orders given to it before and after come to nothing.
    bool open();
    bool is_open() const { return device_ != 0; }

    void play(Sound sound, Playback playback) override;
    void stop(Sound sound) override;
    void fade(Sound sound, double level, double seconds) override;

private:
    using Order = std::function<void()>;

    void queue(Order order);
    void fill(std::span<StereoSample> out);

    std::optional<SdlSubsystem> audio_;
    Mixer mixer_;
    std::mutex orders_mutex_;
    std::vector<Order> orders_;
    bool absent_ = false; // found so, which keeps the orders from piling up
    unsigned device_ = 0;
};

} // namespace ossuvel
