#pragma once

#include "engine/records.h"

namespace ossuvel {

// The special clients, one met after each of the installation's first stages. All slots share them.
struct SpecialClients {
    static constexpr int speciclientmax = 3;
    int speciclient = 0; // met so far
};

inline SpecialClients& speciclient() {
    return record<SpecialClients>();
}

} // namespace ossuvel
