#pragma once

// The layers of a picture, from the back to the front. Objects that belong together stand a step or two
// apart from one of these: a sign is at its client's depth - 1.
namespace ossuvel::depths {

inline constexpr double grey_start = 20000; // where every greyscale bracket opens
inline constexpr double backdrop = 10000;
inline constexpr double far_scenery = 9000;
inline constexpr double near_scenery = 1000;

inline constexpr double plate = 100;
inline constexpr double elevator = 80;
inline constexpr double reaper = 20;
inline constexpr double desk = 10;
inline constexpr double prop = 0; // where an instance starts out
inline constexpr double lava = -5;
inline constexpr double client = -10;
inline constexpr double fog = -30;
inline constexpr double stage_vignette = -120; // over the picture, under the papers, words and buttons

inline constexpr double briefing_grey_end = -100; // closes the brackets of Death and of the quota cards
inline constexpr double briefing = -150;          // what stays in colour meanwhile
inline constexpr double hub_grey_end = -251;      // while no horseman talks
inline constexpr double speech = -400;
inline constexpr double popup = -500;
inline constexpr double talk_grey_end = -900; // while a horseman or Fate talks
inline constexpr double text = -950;
inline constexpr double overlay = -2000; // notes and banners that cover a whole screen
inline constexpr double pad_prompt = -4000;
inline constexpr double screen_effect = -5000;
inline constexpr double vignette = -10000;
inline constexpr double help_icon = -20000;

} // namespace ossuvel::depths
