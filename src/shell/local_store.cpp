/*
 * Answers the store services from one save file and the log. Scores are sorted and cut both on
 * upload and on request; a requested list waits in top_scores_ until take_top_scores moves it out.
 * A question leaves its answer in answer_ in the same way.
 */
#include "shell/local_store.h"

#include <fmt/core.h>

#include "engine/host.h"
#include "engine/input.h"
#include "state/save_files.h"

namespace ossuvel {
namespace {

constexpr SaveFile store_file{"store"};
constexpr std::size_t scores_kept = 10;

constexpr SaveKey<bool> signed_in{{store_file, "phone", "signed_in"}};

SaveKey<bool> unlocked_key(std::string_view achievement) {
    return {{store_file, "achievements", achievement}};
}

// Kept apart from the unlocked achievements, so a report to the phone does not make is_unlocked
// true.
SaveKey<bool> reported_key(std::string_view identifier) {
    return {{store_file, "phone_achievements", identifier}};
}

SaveKey<int> statistic_key(std::string_view name) {
    return {{store_file, "statistics", name}};
}

SaveList scores_key(std::string_view leaderboard) {
    return {{store_file, "leaderboards", leaderboard}};
}

std::vector<int> best_of(std::vector<int> scores, std::size_t count) {
    std::ranges::sort(scores, std::greater{});
    // A plain resize to the count would pad a short list with zeros; this way three scores and a
    // count of ten stay three.
    scores.resize(std::min(scores.size(), count));
    return scores;
}

void log_line(std::string_view line) {
    fmt::print(stderr, "ossuvel: {}\n", line);
}

} // namespace

bool LocalStore::is_unlocked(std::string_view achievement) {
    return load(unlocked_key(achievement));
}

void LocalStore::unlock(std::string_view achievement) {
    store(unlocked_key(achievement), true);
}

int LocalStore::statistic(std::string_view name) {
    return load(statistic_key(name));
}

void LocalStore::set_statistic(std::string_view name, int value) {
    store(statistic_key(name), value);
}

void LocalStore::upload_score(std::string_view leaderboard, int score) {
    auto scores = load(scores_key(leaderboard));
    scores.push_back(score);
    // With ten scores kept and 40 the lowest, an upload of 30 comes eleventh and is cut off.
    store(scores_key(leaderboard), best_of(std::move(scores), scores_kept));
}

void LocalStore::request_top_scores(std::string_view leaderboard, int count) {
    // Replaces a list not yet taken. An empty board still gives an empty list, which differs from
    // no list at all.
    auto& entries = top_scores_.emplace();
    for (const int score : best_of(load(scores_key(leaderboard)), count)) {
        // The size is read before the entry goes in, so ranks start at 1; equal scores get
        // successive ranks.
        entries.push_back({host().user_name, score, static_cast<int>(entries.size()) + 1});
    }
}

void LocalStore::report_to_phone(std::string_view identifier) {
    store(reported_key(identifier), true);
}

bool LocalStore::is_signed_in() {
    return load(signed_in);
}

void LocalStore::sign_in() {
    store(signed_in, true);
}

void LocalStore::sign_out() {
    store(signed_in, false);
}

void LocalStore::show_achievements() {
    log_line(fmt::format("your achievements are listed in {}.", store_file.name()));
}

void LocalStore::ask(std::string_view title, std::string_view question) {
    log_line(fmt::format("{} {}", title, question));
    // False rather than empty: take_answer hands out the refusal once and then has no answer until
    // the next question.
    answer_ = false;
}

void LocalStore::open_store_page() {
    log_line("this copy of the game has no store page.");
}

bool LocalStore::wants_screenshot() {
    return input().keys.pressed(Key::f12);
}

void LocalStore::add_screenshot(std::string_view file, int width, int height) {
    log_line(fmt::format("screenshot {} ({} x {}).", file, width, height));
}

} // namespace ossuvel
