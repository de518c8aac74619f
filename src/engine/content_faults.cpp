/*
 * Collects fault descriptions in one record and prints each to stderr on its first report.
 */
#include "engine/content_faults.h"

#include <fmt/core.h>

#include "engine/records.h"

namespace ossuvel {
namespace {

struct ContentFaults {
    std::set<std::string> descriptions;
};

} // namespace

void report_content_fault(std::string description) {
    const auto [fault, is_new] = record<ContentFaults>().descriptions.insert(std::move(description));
    // Prints the set's copy, since `description` has been moved from.
    if (is_new) fmt::print(stderr, "ossuvel: {}\n", *fault);
}

const std::set<std::string>& content_faults() {
    return record<ContentFaults>().descriptions;
}

} // namespace ossuvel
