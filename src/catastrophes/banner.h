#pragma once

#include "catastrophes/themes.h"

namespace ossuvel {

class Registry;

// Records the outcome, brings the stage's music back, and lets the horseman have the last word.
void close_catastrophe(const CatastropheTheme& theme, bool won);

void register_banner(Registry& registry);

} // namespace ossuvel
