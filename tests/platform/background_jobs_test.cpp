#include "platform/background_jobs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace ossuvel {
namespace {

using namespace std::chrono_literals;

// A second screenshot taken while the first still waits for a slow disk starts at once, and every job is done
// before the object goes.
TEST(BackgroundJobs, StartingOneNeverWaitsForAnotherAndAllAreDoneAtTheEnd) {
    std::promise<void> disk;
    const std::shared_future<void> ready = disk.get_future().share();
    std::atomic<int> finished = 0;
    {
        BackgroundJobs jobs;
        for (int job = 0; job < 3; ++job) {
            const auto before = std::chrono::steady_clock::now();
            jobs.start([ready, &finished] {
                ready.wait_for(5s); // no longer, should the start wait for it
                ++finished;
            });
            EXPECT_LT(std::chrono::steady_clock::now() - before, 1s) << "job " << job << " waited";
        }
        EXPECT_EQ(jobs.running(), 3);
        EXPECT_EQ(finished, 0);
        disk.set_value();
    }
    EXPECT_EQ(finished, 3);
}

} // namespace
} // namespace ossuvel
