#pragma once

#include "state/calendar.h"
#include "state/desk_theme.h"
#include "state/fate_state.h"
#include "state/horsemen.h"
#include "state/save_files.h"
#include "state/save_slot.h"
#include "state/settings.h"
#include "state/speciclient.h"
#include "state/stagebonus.h"

namespace ossuvel {

enum class SlotStatus { empty, in_use };

// How far the player has come with one kind of encounter: stored as 0, 1 and 2.
enum class Encounter { unmet, met, mastered };

template <>
inline constexpr int enum_count<Encounter> = 3;

// How a unique client's story, or the final stage, turned out.
enum class Ending { good, bad, medium };

template <>
inline constexpr auto enum_names<Ending> = std::to_array<std::string_view>({"good", "bad", "medium"});

// Changes the open slot's skulls, in memory and on disk.
void add_money(int skulls);

// Changes a horseman's reputation, never below 0, in memory and on disk.
void add_reputation(Horseman horseman, int points);

// Sets the food store, never below 0, in memory and on disk.
void set_food(double food);

// The cards that the open slot owns. Numbers that are no cards are dropped; none left means the starting
// deck.
std::vector<Card> load_deck();
void store_deck(const std::vector<Card>& deck);

} // namespace ossuvel

// Everything the game saves: {{file, section, key}, default, valid range}. Numbers are at least 0 unless a
// range says otherwise.
namespace ossuvel::saves {

using Flag = SaveKey<bool>;
using Count = SaveKey<int>;
using Real = SaveKey<double>;
template <class T>
using Maybe = SaveKey<std::optional<T>>;

namespace file {
inline constexpr SaveFile settings{"settings"};
inline constexpr SaveFile playersave{"playersave"};
inline constexpr SaveFile ios_ach{"ios_ach"};
inline constexpr SaveFile speciclient{"speciclient"};
inline constexpr SaveFile scrsht{"scrsht"};
inline constexpr SaveFile androidiosvote{"androidiosvote"};
inline constexpr SaveFile androidsign{"androidsign"};
inline constexpr SaveFile globalhelpbuttons{"globalhelpbuttons"};

inline constexpr SaveFile tutorial{"tutorial", SaveFile::open_slot};
inline constexpr SaveFile stats{"stats", SaveFile::open_slot};
inline constexpr SaveFile stageselectroom{"stageselectroom", SaveFile::open_slot};
inline constexpr SaveFile stagebonus{"stagebonus", SaveFile::open_slot};
inline constexpr SaveFile uniq_generator{"uniq_generator", SaveFile::open_slot};
inline constexpr SaveFile catastthemes{"catastthemes", SaveFile::open_slot};
inline constexpr SaveFile catast_generator{"catast_generator", SaveFile::open_slot};
inline constexpr SaveFile apoc_quests{"apoc_quests", SaveFile::open_slot};
inline constexpr SaveFile helpbuttons{"helpbuttons", SaveFile::open_slot};
inline constexpr SaveFile dlc_stats{"dlc_stats", SaveFile::open_slot};
inline constexpr SaveFile dlc_tutorial{"dlc_tutorial", SaveFile::open_slot};
inline constexpr SaveFile dlc_reaperroom{"dlc_reaperroom", SaveFile::open_slot};
inline constexpr SaveFile dlc_upgrades{"dlc_upgrades", SaveFile::open_slot};
inline constexpr SaveFile fate_cards_available{"fate_cards_available", SaveFile::open_slot};
} // namespace file

// Enumerations that a file spells in its own way, in the order of their values. "" is never stored.
namespace spelling {
inline constexpr std::string_view slot_status[] = {"0", "2"};
inline constexpr std::string_view rival[] = {"", "0", "1", "2"};
inline constexpr std::string_view desk[] = {
    "s_reaper_room2_classic", "s_reaper_room2_egypt",       "s_reaper_room2_medieval",
    "s_reaper_room2_greece",  "s_reaper_room2_cosmicspace", "s_reaper_room2_pirate",
    "s_reaper_room2_russia",  "s_reaper_room2_apocalypse",  ""};
} // namespace spelling

// ---- The installation ----

inline constexpr Flag fullscreen{{file::settings, "fullscreen", "fullscreen"}};
inline constexpr Maybe<Language> language{{file::settings, "language", "language"}};
constexpr SaveKey<char> button_key(Binding binding) {
    return {{file::settings, "button_key", {"button_", name_of(binding)}}, default_key_bindings[binding]};
}
inline constexpr Flag keys_were_reset{{file::settings, "button_key_eraser", "count"}};
inline constexpr Flag sound{{file::settings, "sfx", "sound"}, true};
inline constexpr Flag music{{file::settings, "sfx", "music"}, true};
inline constexpr Real sound_vol{{file::settings, "sfx", "sound_vol"}, Settings{}.sound_vol, {0, 1}};
inline constexpr Real music_vol{{file::settings, "sfx", "music_vol"}, Settings{}.music_vol, {0, 0.5}};

constexpr SaveKey<SlotStatus> slot_status(int slot) {
    return {.place = {file::playersave, "savestatus", {"", slot}}, .spellings = spelling::slot_status};
}
constexpr Flag reported_to_ios(int achievement) {
    return {{file::ios_ach, "ach", {"", achievement}}};
}
inline constexpr Count speciclient{
    {file::speciclient, "dontchangethis", "dontchangethis"}, 0, {0, SpecialClients::speciclientmax}};
inline constexpr Count next_screenshot{{file::scrsht, "scr", "sht"}, 1};
inline constexpr Count visits_unrated{{file::androidiosvote, "votew", "count"}};
inline constexpr Flag agreed_to_rate{{file::androidiosvote, "votew", "yes"}};
inline constexpr Flag android_sign_in_tried{{file::androidsign, "ass", "5"}};
inline constexpr Flag game_select_help_shown{{file::globalhelpbuttons, "help", "buttons_show"}};

// ---- First meetings and tallies ----

inline constexpr Flag prologue_seen{{file::tutorial, "prologue", "watch"}};
inline constexpr Flag helloreaper{{file::tutorial, "helloreaper", "helloreaper"}}; // Death has said hello
inline constexpr Real scrollerdist{{file::tutorial, "helpbook", "scrollerdist"}};  // in the help book

constexpr SavePlace tutorial_key(SaveName key) {
    return {file::tutorial, "tutorial", key};
}
// Any number but 0 means that a catastrophe has been seen to its end.
inline constexpr Count firstcatast{tutorial_key("firstcatast"), 0, {-SaveRange{}.high, SaveRange{}.high}};
inline constexpr Flag firstagent{tutorial_key("firstagent")};
inline constexpr Flag firststealer{tutorial_key("firststealer")};
inline constexpr SaveKey<Encounter> firstcrate{tutorial_key("firstcrate")};
inline constexpr SaveKey<Encounter> firstburo{tutorial_key("firstburo")};
inline constexpr SaveKey<Encounter> firsteventhung1{tutorial_key("firsteventhung1")};
inline constexpr SaveKey<Encounter> firsteventplag1{tutorial_key("firsteventplag1")};
inline constexpr SaveKey<Encounter> firsteventwar1{tutorial_key("firsteventwar1")};
inline constexpr SaveKey<Encounter> firstreapercall{tutorial_key("firstreapercall")};
inline constexpr Count crates_opened{tutorial_key("crates_opened")};
inline constexpr Count hellevent1count{tutorial_key("hellevent1count")};
inline constexpr Count eventhung1count{tutorial_key("eventhung1count")};
inline constexpr Count eventplag1count{tutorial_key("eventplag1count")};
inline constexpr Count eventwar1count{tutorial_key("eventwar1count")};
inline constexpr Count allcatast1count{tutorial_key("allcatast1count")};
// Calls answered right and catastrophes won, by career_period().
constexpr Count reapercall1count(int period) {
    return {tutorial_key({"reapercall1count", period})};
}
constexpr Count catast1count(int period) {
    return {tutorial_key({"catast1count", period})};
}
inline constexpr Flag gamefinal{tutorial_key("gamefinal")}; // it has been seen
inline constexpr Maybe<Ending> final_stage_ending{tutorial_key("laststage")};

// How often the owner of each help icon has appeared.
inline constexpr Count calendarmouseover_button{{file::helpbuttons, "help", "calendarmouseover_button"}};
inline constexpr Count crateplayroom1_button{{file::helpbuttons, "help", "crateplayroom1_button"}};
inline constexpr Count cratescreen1_button{{file::helpbuttons, "help", "cratescreen1_button"}};
inline constexpr Count eventhell1_button{{file::helpbuttons, "help", "eventhell1_button"}};
inline constexpr Count eventhunger1_button{{file::helpbuttons, "help", "eventhunger1_button"}};
inline constexpr Count eventplague1_button{{file::helpbuttons, "help", "eventplague1_button"}};
inline constexpr Count eventwar1_button{{file::helpbuttons, "help", "eventwar1_button"}};

// ---- The career ----

inline constexpr Count money{{file::stats, "stats", "money"}};
inline constexpr SaveKey<Horseman> hireman{{file::stats, "stats", "hireman"}, Horseman::death};
constexpr Count reputation(Horseman horseman) {
    return {{file::stats, "stats", {name_of(horseman), "_rep"}}, starting_reputation[horseman]};
}
inline constexpr Count quests_done{{file::stats, "stats", "qu"}};
inline constexpr Count reaper_lvl{{file::stats, "reaper", "lvl"}, 0, {0, max_reaper_lvl}};
inline constexpr Count reaper_exp{{file::stats, "reaper", "exp"}};

// ---- The calendar ----

inline constexpr Count current_week{{file::stageselectroom, "set", "current_week"}, 1, {1, calendar_weeks}};
inline constexpr Count current_day{{file::stageselectroom, "set", "current_day"}, 1, {1, days_per_week}};
inline constexpr Count last_stage{
    {file::stageselectroom, "laststage", "laststage"}, 1, {1, last_calendar_stage}};

constexpr SavePlace day_key(int week, int day, std::string_view what) {
    return {file::stageselectroom, {"week", week}, {"day", day, what}};
}
constexpr SaveKey<DayState> day_available(int week, int day) {
    return {day_key(week, day, "available"), stage_at(week, day) == 1 ? DayState::open : DayState::locked};
}
constexpr Count day_clients(int week, int day) {
    return {day_key(week, day, "clients")};
}
constexpr Count day_skulls(int week, int day) {
    return {day_key(week, day, "skulls"), 0, {0, CalendarDay{}.ss_day_skullsmax}};
}
constexpr Count day_bskulls(int week, int day) {
    return {day_key(week, day, "bskulls"), 0, {0, CalendarDay{}.ss_day_bskullsmax}};
}
constexpr Real day_time(int week, int day) {
    return {day_key(week, day, "time"), no_day_time};
}
constexpr SaveKey<Mark> day_mark(int week, int day) {
    return {day_key(week, day, "mark")};
}

// ---- The shop's offer for the coming stage ----

inline constexpr Maybe<Bonus> bonus1{{file::stagebonus, "generatebonus", "bonus1"}};
inline constexpr Maybe<Bonus> bonus2{{file::stagebonus, "generatebonus", "bonus2"}};
inline constexpr Maybe<Penalty> penalty1{{file::stagebonus, "generatebonus", "penalty1"}};
inline constexpr Flag bonus1bought{{file::stagebonus, "generatebonus", "bonus1bought"}};
inline constexpr Flag bonus2bought{{file::stagebonus, "generatebonus", "bonus2bought"}};
inline constexpr Flag penalty1bought{{file::stagebonus, "generatebonus", "penalty1bought"}}; // paid off
constexpr Count bonus_payouts(Bonus bonus) {
    return {{file::stagebonus, "bonusavailable", {"", number_of(bonus)}}};
}
// The rival whose reputation rose when the stage began; the results take it back.
inline constexpr Maybe<Horseman> boosted_rival{.place = {file::stagebonus, "penaltyreputation", "amount"},
                                               .spellings = spelling::rival};

// ---- The unique clients, by their number ----

inline constexpr Count unique_chance{{file::uniq_generator, "error", "error_type"}, 35}; // percent

constexpr SavePlace uniq_key(int client, SaveName key) {
    return {file::uniq_generator, {"uniq", client}, key};
}
constexpr Maybe<Ending> uniq_done(int client) {
    return {uniq_key(client, "done")};
}
// "value1" is a count of visits or sends for clients 1, 2, 12, 17 and 19, a horseman for client 16, and for
// the others where they were sent.
constexpr Count uniq_count(int client) {
    return {uniq_key(client, "value1")};
}
constexpr Maybe<Destination> uniq_sent_to(int client) {
    return {uniq_key(client, "value1")};
}
inline constexpr Maybe<Horseman> uniq16_horseman{uniq_key(16, "value1")};
inline constexpr Flag uniq1_no_demons{uniq_key(1, "value2")};
inline constexpr Count uniq15_cats_left{uniq_key(15, "value2")};
// Queues still to be built without demons, and without angels.
inline constexpr Count uniq14_emptyhell{uniq_key(14, "emptyhell")};
inline constexpr Count uniq14_emptyheaven{uniq_key(14, "emptyheaven")};

// ---- Catastrophes and theme days ----

constexpr Flag catastrophe_won(int number) {
    return {{file::catastthemes, "cat", {"", number}}};
}
constexpr Flag theme_day_won(int week) {
    return {{file::catastthemes, "theme", {"", 100 + week}}};
}
// By the name of the theme's controller. The lowest score comes next.
constexpr Real catastrophe_rotation(std::string_view controller) {
    return {{file::catast_generator, "catast", controller}};
}

// ---- The horsemen's quests: those still to come, the stages at which they open, and the open ones ----

inline constexpr SaveRange quest_stages{1, last_calendar_stage + days_per_week};
inline constexpr SaveList apoc_list1{
    {file::apoc_quests, "apoc_lists", "apoc_list1"}, {}, {1, death_quest_count}};
inline constexpr SaveList apoc_list2{
    {file::apoc_quests, "apoc_lists", "apoc_list2"}, {}, {1, rival_quest_count}};
inline constexpr SaveList deathquests{{file::apoc_quests, "apoc_lists", "deathquests"}, {}, quest_stages};
inline constexpr SaveList notdeathquests{
    {file::apoc_quests, "apoc_lists", "notdeathquests"}, {}, quest_stages};
inline constexpr Count d_quest{{file::apoc_quests, "quests", "d_quest"}, 0, {0, death_quest_count}};
inline constexpr Count notd_quest{{file::apoc_quests, "quests", "notd_quest"}, 0, {0, rival_quest_count}};

// ---- The fate mode ----

inline constexpr Flag fate_mode{{file::dlc_stats, "dlcmainmenu", "enable"}};
inline constexpr Count quota_level{{file::dlc_stats, "fc", "lvl"}, 1, {.low = 1}};
constexpr Count quota(Destination door) {
    constexpr PerDestination<std::string_view> keys{"hellmax", "heavenmax", "purgmax"};
    return {{file::dlc_stats, "fc", keys[door]}, starting_quota, {.low = 1}};
}
inline constexpr Count fate_exp{{file::dlc_stats, "fate", "exp"}};
// The fate level reached, and the one that the fate room has already celebrated.
inline constexpr Count fate_lvl_new{{file::dlc_stats, "fate", "lvl_new"}, 1, {1, card_count + 1}};
inline constexpr Count fate_lvl_old{{file::dlc_stats, "fate", "lvl_old"}, 1, {1, card_count + 1}};
inline constexpr Real food{{file::dlc_stats, "food", "amount"}, starting_food};
inline constexpr Count fate_rep{{file::dlc_stats, "stats", "fate_rep"}};

inline constexpr SaveList deck{
    {file::fate_cards_available, "fate_cards_available", "list"}};                       // see load_deck()
inline constexpr Flag deck_cleaned{{file::fate_cards_available, "cards", "bugeraser1"}}; // of duplicates

// Talks and notes that have been shown.
inline constexpr Flag fate_prologue_seen{{file::dlc_tutorial, "prologue", "watch"}};
constexpr Flag home_room_seen(int room) {
    return {{file::dlc_tutorial, "firstreaperrooms", {"room", room}}};
}
inline constexpr Flag room1holod{{file::dlc_tutorial, "firstreaperrooms", "room1holod"}}; // "holod": fridge
inline constexpr Flag room4holod{{file::dlc_tutorial, "firstreaperrooms", "room4holod"}};
inline constexpr Flag room4sandglass{{file::dlc_tutorial, "firstreaperrooms", "room4sandglass"}};
inline constexpr Flag room5door{{file::dlc_tutorial, "firstreaperrooms", "room5door"}};
constexpr Flag fate_helper(int level) {
    return {{file::dlc_tutorial, "fate", {"helper", level}}};
}
inline constexpr Flag helpercard3{{file::dlc_tutorial, "fate", "helpercard3"}};
inline constexpr Flag helpercard4{{file::dlc_tutorial, "fate", "helpercard4"}};
inline constexpr Flag firstfatecall{{file::dlc_tutorial, "tutorial", "firstfatecall"}};

// ---- The Reaper's home ----

inline constexpr SaveKey<DeskTheme> chosen_desk{.place = {file::dlc_reaperroom, "selected", "number"},
                                                .spellings = spelling::desk};
inline constexpr Count chosen_record{{file::dlc_reaperroom, "selected", "musictrack"}, 0, {0, 7}};
constexpr Flag desk_bought(DeskTheme theme) {
    return {{file::dlc_reaperroom, "museum", spelling::desk[number_of(theme)]}};
}
constexpr Flag record_bought(int track) {
    return {{file::dlc_reaperroom, "musicroom", {"", track}}};
}
inline constexpr SaveRange upgrade_levels{0, 100'000};
inline constexpr Count food_upgrade{{file::dlc_upgrades, "up", "fd"}, 0, upgrade_levels};
inline constexpr Count timer_upgrade{{file::dlc_upgrades, "up", "tmr"}, 0, upgrade_levels};

} // namespace ossuvel::saves
