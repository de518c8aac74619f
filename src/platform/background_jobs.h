#pragma once

#include <algorithm>
#include <atomic>
#include <list>
#include <memory>
#include <thread>
#include <utility>

namespace ossuvel {

// Work done beside the frames, such as compressing and writing a screenshot, each job on a thread of its own.
// Starting one never waits for those still running, so that a key pressed again while the disk is slow does
// not hold up the frame; the threads of those done are let go as the next starts, and the object waits for
// the rest when it goes.
class BackgroundJobs {
public:
    template <class Job>
    void start(Job job) {
        std::erase_if(running_, [](const Running& running) { return running.done->load(); });
        auto done = std::make_shared<std::atomic<bool>>(false);
        running_.push_back({done, std::jthread([job = std::move(job), done]() mutable {
                                job();
                                done->store(true);
                            })});
    }

    int running() const {
        return static_cast<int>(
            std::ranges::count_if(running_, [](const Running& job) { return !job.done->load(); }));
    }

private:
    struct Running {
        std::shared_ptr<std::atomic<bool>> done;
        std::jthread thread;
    };
    std::list<Running> running_;
};

} // namespace ossuvel
