#pragma once

#include <string>
#include <vector>

#include "clients/explanations.h"
#include "engine/random.h"
#include "state/destination.h"

namespace ossuvel {

// A person told in words: one line settles where they belong, the others are decoys.
struct CallDescription {
    std::vector<std::string> lines; // in random order
    Explanation reason{};           // of the decisive line
};

// `extra_decoys` shifts the roll for the number of decoys, which stays between two and four.
CallDescription describe_person(Destination belongs_in, int stage, int extra_decoys, Random& random);

} // namespace ossuvel
