#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ossuvel {

// Scores are the clients served in one fate day.
inline constexpr std::string_view fate_leaderboard = "Zevo Rizaroz";

struct LeaderboardEntry {
    std::string name;
    int score = 0;
    int rank = 0; // from 1
};

// What the shop that sold the game, or the phone it runs on, does for it. Nothing here reports failure.
// Answers come later, if at all: ask for them every frame. A new request replaces the one before it.
class StoreServices {
public:
    virtual ~StoreServices() = default;

    // Achievements and statistics by name. The game goes through achievements.h.
    virtual bool is_unlocked(std::string_view achievement) = 0;
    virtual void unlock(std::string_view achievement) = 0;
    virtual int statistic(std::string_view name) = 0;
    virtual void set_statistic(std::string_view name, int value) = 0;

    virtual void upload_score(std::string_view leaderboard, int score) = 0;
    virtual void request_top_scores(std::string_view leaderboard, int count) = 0;
    virtual std::optional<std::vector<LeaderboardEntry>> take_top_scores() = 0;

    // The phone's own achievement service. On Android the identifier is the achievement's name, which the
    // service maps to the one its listing assigned.
    virtual void report_to_phone(std::string_view identifier) = 0;
    virtual bool is_available() = 0;
    virtual bool is_online() = 0;
    virtual bool is_signed_in() = 0;
    virtual void sign_in() = 0;
    virtual void sign_out() = 0;
    virtual void show_achievements() = 0;

    // A yes/no question in the system's own dialog, and the page where the game can be rated.
    virtual void ask(std::string_view title, std::string_view question) = 0;
    virtual std::optional<bool> take_answer() = 0;
    virtual void open_store_page() = 0;

    // Whether the player asks for a screenshot in this frame, and the hand-over of the saved picture.
    virtual bool wants_screenshot() = 0;
    virtual void add_screenshot(std::string_view file, int width, int height) = 0;
};

// The running game's services: LocalStore, unless others were put in its place.
StoreServices& store_services();
void use_store_services(std::unique_ptr<StoreServices> services);

} // namespace ossuvel
