#include "stage/popups.h"

#include <algorithm>

#include "clients/agents_sticker.h"
#include "clients/spy_agents.h"
#include "engine/registry.h"
#include "shell/fonts.h"
#include "shell/prelude.h"
#include "shell/texts.h"
#include "stage/elevators.h"
#include "stage/layout.h"
#include "state/fate_state.h"
#include "state/platform_flags.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr int met_quota_frames = 135;
constexpr double fade_step = 0.1;
constexpr double give_way_step = 0.35;
constexpr double over_phone_note = -995;
constexpr double banner_drop = 540; // below the desk's origin
constexpr double guards_drop = 660;
constexpr double under_guards = 60;   // the guards' line and a margin, above the camera's bottom
constexpr double above_guards = 120;  // a banner's two lines, above the guards' line
constexpr double corner_rise = 130;   // how far the quota cards and the agents' pad peep up from the bottom
constexpr double banner_height = 100; // its headline and its second line
constexpr Kind quota_cards = "opt_fatecards_mainquest"_kind;
constexpr Vec2 to_second_line{0, 60};
constexpr double guards_shade = 4;    // how far the guards' shade reaches above their line
constexpr double counter_gap = 6;     // between the counter's cells and a banner's shade
constexpr double quota_corner = 400;  // how far the quota cards reach in from the left
constexpr double agents_corner = 470; // how far the agents' pad and its pile reach in from the right
constexpr int first_praise_row = 9;
constexpr int last_praise_row = 22;

constexpr Kind praise_banner = "fine_side_dialog"_kind;
constexpr Kind error_banner = "error_side_dialog"_kind;
constexpr Kind praise_line = "fine_side_dialog2"_kind;
constexpr Kind error_line = "error_side_dialog2"_kind;

struct DoorPopups {
    Kind health;
    Kind quota;
    TextStyle quota_style;
    // Rows of tr_text_common.
    int hurt, broken, shielded;
    std::optional<int> repaired;
};

constexpr PerDestination<DoorPopups> door_popups{
    DoorPopups{"elevator_hell_dialog"_kind, "elevator_hell_fcdialog"_kind, TextStyle::fiery, 0, 1, 2, 57},
    DoorPopups{"elevator_heaven_dialog"_kind, "elevator_heaven_fcdialog"_kind, TextStyle::blue_wave, 3, 4, 5,
               56},
    DoorPopups{"purgatory_polise_dialog"_kind, "polise_purg_fcdialog"_kind, TextStyle::rainbow, 6, 7, 8, {}},
};

// The lines under the desk are placed for the desktop camera. A shorter one, as on a wide phone, lifts
// them just enough to keep the lowest on screen, and the banner above it.
Vec2 guards_spot() {
    return {camera().centre().x, std::min(office::table.y + guards_drop, camera().bottom - under_guards)};
}

// The quota cards peep up from the lower left corner, the agents' pad from the lower right.
bool quota_cards_up() {
    return exists(quota_cards);
}

bool agents_pad_up() {
    return next_agent() != nullptr;
}

bool corners_up() {
    return quota_cards_up() || agents_pad_up();
}

double lowest_banner_top() {
    return office::counter_foot + counter_gap;
}

// A banner's long second line would also run into the quota cards and the agents' pad; while they are
// there it keeps above them, but never so high that it covers the desk counter.
Vec2 banner_spot() {
    double y = std::min(office::table.y + banner_drop, guards_spot().y - above_guards);
    if (corners_up()) y = std::min(y, camera().bottom - corner_rise - banner_height);
    return {camera().centre().x, std::max(y, lowest_banner_top())};
}

// The heaven cabin's word, centred on the cabin, would start over the right rim of the desk clock; it is
// moved right just as far as it takes to keep clear of it.
constexpr double desk_clock_right = office::table.x + 326;
constexpr double clock_gap = 24; // the shade reaches past the letters

void keep_clear_of_desk_clock(Popup& popup) {
    const double half_width = popup.text.caption().width() / 2;
    popup.position.x = std::max(popup.position.x, desk_clock_right + clock_gap + half_width);
}

// A line that reaches down among the quota cards or the agents' pad is moved over into the width that they
// leave free, or else wrapped to that width and centred in it, unless the lines that it gains would reach
// below `lowest`; what they would push below the camera lifts it.
void keep_out_of_corners(Popup& popup, double lowest) {
    const std::optional<Rect> box = popup.text.caption().box(popup.position);
    if (!box || box->bottom <= camera().bottom - corner_rise) return;
    const double free_left = camera().left + (quota_cards_up() ? quota_corner : 0);
    const double free_right = camera().right - (agents_pad_up() ? agents_corner : 0);
    if (box->left >= free_left && box->right <= free_right) return;
    // A line that fits between them as it is only moves over, as little as it takes.
    if (box->width() <= free_right - free_left) {
        popup.position.x += std::max(free_left - box->left, 0.0) - std::max(box->right - free_right, 0.0);
        return;
    }
    const TextGrid grid = popup.text.grid();
    const double cell = cell_width(grid.advance);
    const double shade_margin =
        box->width() - *std::ranges::max_element(popup.text.caption().layout().lineWidth) * cell;
    popup.text.set_grid(grid.wrapped_at(static_cast<int>((free_right - free_left - shade_margin) / cell)));
    const Rect wrapped = *popup.text.caption().box(popup.position);
    if (wrapped.bottom > lowest) return popup.text.set_grid(grid);
    popup.position.x = (free_left + free_right) / 2;
    popup.position.y -= std::max(0.0, wrapped.bottom - camera().bottom);
}

Vec2 popup_spot(Destination door) {
    return has_elevator(door) ? Vec2{elevator_to(door).position.x, camera().centre().y - 100} : guards_spot();
}

// Notification 0 says that the repairman has been.
class HealthPopup : public Popup {
public:
    explicit HealthPopup(Destination door, Mistake mistake = Mistake::charged)
        : Popup(has_elevator(door) ? elevator_popup_grid() : guards_popup_grid), door_(door) {
        const DoorPopups& rows = door_popups[door];
        const int damage_row = stage_state().health[door] > 0 ? rows.hurt : rows.broken;
        text.set(tr_text_common(mistake == Mistake::forgiven ? rows.shielded : damage_row));
    }

private:
    void on_notify(int) override {
        if (const auto row = door_popups[door_].repaired) text.set(tr_text_common(*row));
    }

    Destination door_;
};

class QuotaPopup : public Popup {
public:
    explicit QuotaPopup(Destination door) : QuotaPopup(door, fate_state().quota_met(door)) {}

private:
    QuotaPopup(Destination door, bool met)
        : Popup((met ? grids::huge : grids::medium).centred().wrapped_at(10), 0,
                met ? met_quota_frames : usual_frames) {
        const std::string count = std::to_string(fate_state().fc[door]);
        const std::string rest = met ? "!" : fmt::format("/{}", fate_state().fc_max[door]);
        text.set(styled(door_popups[door].quota_style, count + rest));
        alpha = 0;
    }
};

// A banner under the desk, on a plate of its own with its second line: a cabin falling down the hell shaft
// passes behind its left end, and a client in it, and neither should be seen through the words.
class Banner : public Popup {
public:
    explicit Banner(TextGrid grid) : Popup(grid) {}

private:
    void on_draw(Canvas& canvas) override {
        if (alpha > 0) text.draw(canvas, position, alpha);
    }
};

// A banner's second line, which fades once the banner has gone. It is drawn first, and lays the plate
// under both lines.
class SecondLine : public Popup {
public:
    SecondLine(Instance& banner, std::string line) : Popup(banner_second_line_grid), banner_(banner) {
        depth += 1; // its plate must not fall on the guards' line below
        text.set(std::move(line));
    }

private:
    bool time_is_up() const override { return !banner_; }

    void on_draw(Canvas& canvas) override {
        if (alpha <= 0) return;
        std::optional<Rect> words = text.caption().text_box(position);
        if (const auto* headline = dynamic_cast<const Popup*>(banner_.get()); headline && words)
            if (const std::optional<Rect> above = headline->text.caption().text_box(headline->position))
                words = Rect{std::min(words->left, above->left), std::min(words->top, above->top),
                             std::max(words->right, above->right), std::max(words->bottom, above->bottom)};
        if (words) draw_plate_round(canvas, *words, {20, 0}, alpha);
        text.draw(canvas, position, alpha);
    }

    Handle<Instance> banner_;
};

void replace_banner(Kind kind, TextGrid grid, std::string headline, std::string second_line) {
    clear_banner();
    Popup& banner = create_as<Banner>(kind, banner_spot(), grid.centred());
    banner.text.set(std::move(headline));
    Popup& line = create_as<SecondLine>(kind == error_banner ? error_line : praise_line,
                                        banner.position + to_second_line, banner, std::move(second_line));
    // A second line that wraps rises with its banner above the corners, as far as the counter allows, and
    // only what still reaches among them is wrapped narrower.
    if (const std::optional<Rect> box = line.text.caption().box(line.position); box && corners_up()) {
        const double overflow = box->bottom - (camera().bottom - corner_rise);
        const double rise = std::clamp(overflow, 0.0, banner.position.y - lowest_banner_top());
        banner.position.y -= rise;
        line.position.y -= rise;
    }
    keep_out_of_corners(line, guards_spot().y - guards_shade);
    banner.position.x = line.position.x; // the two stay one above the other
}

// A door's health and quota pop-ups stand at one place: the newer replaces the older, whichever it is.
void clear_door_popups(Destination door) {
    destroy_all(door_popups[door].health);
    destroy_all(door_popups[door].quota);
}

} // namespace

// Phones and tablets draw the agents' note in front of the play field; the pop-ups stand in front of it there
// too, as on the desktop, while it is down.
Popup::Popup(TextGrid grid, double delay, int frames) : text(grid, delay) {
    depth = platform_flags().isdevice ? over_phone_note : depths::popup;
    start_timer(0, frames);
}

bool Popup::time_is_up() const {
    return !timer_running(0);
}

// A pop-up gives way to the agents' note while it is lifted: it fades as the note starts to rise behind it,
// and one that comes while the note is up already stays unseen. It gives way at once to the quota cards
// fanned out behind it, whose figures it would cross, and comes back when they are down.
bool Popup::under_fanned_cards() const {
    const Instance* cards = first(quota_cards);
    const std::optional<Rect> fanned_cards = cards ? cards->bounds() : std::nullopt;
    const std::optional<Rect> box = text.caption().box(position);
    return fanned_cards && box && fanned_cards->overlaps(*box);
}

void Popup::on_update() {
    const agents_sticker* note = first<agents_sticker>();
    const std::optional<Rect> note_area = note ? note->lifted_area() : std::nullopt;
    const std::optional<Rect> box = text.caption().box(position);
    if (under_fanned_cards()) {
        alpha = 0;
        if (time_is_up()) destroy();
    } else if (note_area && box && note_area->overlaps(*box)) {
        if (note->in_front_of_popups()) alpha = 0;
        ramp(alpha, 0, give_way_step);
        if (time_is_up() && alpha <= 0) destroy();
    } else if (!time_is_up()) {
        ramp(alpha, 1, fade_step);
    } else if (ramp(alpha, 0, fade_step)) {
        destroy();
    }
}

void clear_banner() {
    for (Kind kind : {praise_banner, error_banner, praise_line, error_line}) destroy_all(kind);
}

TextGrid elevator_popup_grid() {
    return guards_popup_grid.wrapped_at(settings().lang == Language::pt ? 11 : 10);
}

void show_praise(std::string explanation) {
    show_praise(tr_text_common(rng().integer(first_praise_row, last_praise_row)), std::move(explanation));
}

void show_praise(std::string headline, std::string explanation) {
    replace_banner(praise_banner, grids::medium, std::move(headline), std::move(explanation));
}

void show_error(std::string explanation) {
    show_error(styled(TextStyle::fiery, tr_text_phrases_error(0)), std::move(explanation));
}

void show_error(std::string headline, std::string explanation) {
    replace_banner(error_banner, grids::large, std::move(headline), std::move(explanation));
}

void show_door_health(Destination door, Mistake mistake) {
    clear_door_popups(door);
    Popup& popup = create_as<HealthPopup>(door_popups[door].health, popup_spot(door), door, mistake);
    if (door == Destination::heaven) keep_clear_of_desk_clock(popup);
    if (door == Destination::purgatory)
        keep_out_of_corners(popup, camera().bottom + guards_popup_grid.line_height);
}

void remind_of_broken_door(Destination door) {
    if (!exists(door_popups[door].health)) show_door_health(door);
}

void show_quota(Destination door) {
    clear_door_popups(door);
    Popup& popup = create_as<QuotaPopup>(door_popups[door].quota, popup_spot(door), door);
    if (door == Destination::heaven) keep_clear_of_desk_clock(popup);
}

void register_popups(Registry& registry) {
    for (Kind kind : {praise_banner, error_banner, praise_line, error_line}) registry.add_kind(kind);
    for (Destination door : every<Destination>) {
        registry.add_kind(door_popups[door].health, {},
                          [door] { return std::make_unique<HealthPopup>(door); });
        registry.add_kind(door_popups[door].quota);
    }
}

} // namespace ossuvel
