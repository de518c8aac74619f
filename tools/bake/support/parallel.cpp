/*
 * Threads take job numbers from one atomic counter until it passes `count`, and the messages of
 * failed jobs are reported together at the end.
 */
#include "bake/support/parallel.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ossuvel::bake {
namespace {

constexpr std::size_t max_reported_errors = 20;

void throw_if_any(const std::vector<std::string>& errors) {
    std::set<std::string> seen;
    std::string report;
    for (const std::string& error : errors) {
        // An empty message marks a job that did not throw.
        if (error.empty() || !seen.insert(error).second) continue;
        report += (report.empty() ? "" : "\n") + error;
        if (seen.size() == max_reported_errors) break;
    }
    if (!report.empty()) throw std::runtime_error(report);
}

} // namespace

void parallel_for(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::vector<std::string> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& error) {
                // Each index goes to one thread, so the slots need no lock.
                errors[index] = error.what();
            }
        }
    };
    std::vector<std::jthread> workers;
    // The calling thread works too: 3 jobs on 8 cores start 2 workers. A hardware_concurrency() of
    // 0 starts none.
    const std::size_t threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
    while (workers.size() + 1 < threads) workers.emplace_back(work);
    work();
    // Destroying a jthread joins it, so the slots are complete before they are read.
    workers.clear();
    throw_if_any(errors);
}

} // namespace ossuvel::bake
