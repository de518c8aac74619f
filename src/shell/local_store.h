#pragma once

#include <utility>

#include "shell/store_services.h"

namespace ossuvel {

// The services without a shop behind them. Achievements, statistics and the player's ten best scores are
// kept in the save folder, shared by all slots. F12 asks for a screenshot. What would open a window of the
// system is written to the log, and a question is declined.
class LocalStore : public StoreServices {
public:
    bool is_unlocked(std::string_view achievement) override;
    void unlock(std::string_view achievement) override;
    int statistic(std::string_view name) override;
    void set_statistic(std::string_view name, int value) override;

    void upload_score(std::string_view leaderboard, int score) override;
    void request_top_scores(std::string_view leaderboard, int count) override;
    std::optional<std::vector<LeaderboardEntry>> take_top_scores() override {
        return std::exchange(top_scores_, std::nullopt);
    }

    void report_to_phone(std::string_view identifier) override;
    bool is_available() override { return true; }
    bool is_online() override { return true; }
    bool is_signed_in() override;
    void sign_in() override;
    void sign_out() override;
    void show_achievements() override;

    void ask(std::string_view title, std::string_view question) override;
    std::optional<bool> take_answer() override { return std::exchange(answer_, std::nullopt); }
    void open_store_page() override;

    bool wants_screenshot() override;
    void add_screenshot(std::string_view file, int width, int height) override;

private:
    std::optional<std::vector<LeaderboardEntry>> top_scores_;
    std::optional<bool> answer_;
};

} // namespace ossuvel
