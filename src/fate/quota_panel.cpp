#include "fate/quota_panel.h"

#include <cmath>

#include "engine/registry.h"
#include "fate/card_look.h"
#include "shell/achievements.h"
#include "shell/caption.h"
#include "shell/fonts.h"
#include "shell/grey_brackets.h"
#include "shell/prelude.h"
#include "stage/layout.h"
#include "state/fate_cards.h"
#include "state/fate_state.h"
#include "state/onstage.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr double chain_speed = 25;
constexpr double corner_pitch = 64;
constexpr double full_lift = 150;
constexpr double half_lift = 100;
// Fanned out, the cards stand side by side, so that each shows its picture whole, the first a little further
// left than in the stack, to keep the row clear of the agents' note at the narrowest view.
constexpr double fanned_pitch = 2 * card_half_size.x + 8;
constexpr double stack_left = 150, fanned_left = 112;
constexpr Vec2 figure_shadow{2, 4};

struct QuotaLook {
    int frame;
    Gradient figure;
};

constexpr PerDestination<QuotaLook> quota_looks{
    QuotaLook{0, {{255, 60, 40}, {255, 230, 90}}},
    QuotaLook{2, {{223, 250, 255}, {60, 120, 255}}},
    QuotaLook{1, {{140, 240, 110}, {180, 110, 255}}},
};

double above_view() {
    return camera().top - 300;
}

// Over the elevators, but low enough to be seen whole.
double hanging_y() {
    return std::max(office::hell_elevator.y - 250, camera().top + card_half_size.y + 40);
}

// Hanging over the elevators, a quota card shows its figure large in its middle. Stacked in the corner, where
// each card hides all but the left edge of the one before it, the figure stands on a plate in the top left
// corner, which stays in sight and is wide enough for two digits in the size of one.
constexpr Rect corner_plate{-92, -148, -38, -104};
constexpr Rect quest_figure{24, -140, 88, -100}; // the quest card's count, in its top right corner

void draw_quota_face(Canvas& canvas, Destination door, Vec2 at, double alpha = 1) {
    canvas.sprite("s_fatecards_mainquest"_sprite, at, {.frame = quota_looks[door].frame, .alpha = alpha});
}

void draw_quota_figure(Canvas& canvas, Destination door, Vec2 at, bool stacked, double alpha = 1) {
    const QuotaLook& look = quota_looks[door];
    const std::string figure = std::to_string(fate_state().fc_max[door]);
    if (!stacked) {
        draw_shadowed(canvas, figure, at,
                      {figure_font(64), look.figure, alpha, Align::centre, VerticalAlign::middle},
                      figure_shadow);
        return;
    }
    constexpr Color plate{18, 12, 26};
    const Rect box = corner_plate.moved(at);
    canvas.rectangle(box, plate, 0.85 * alpha);
    draw_shadowed(canvas, figure, box.centre(),
                  {figure_font(figure.size() > 2   ? 20
                               : figure.size() > 1 ? 28
                                                   : 32),
                   look.figure, alpha, Align::centre, VerticalAlign::middle},
                  figure_shadow);
}

void draw_quota_card(Canvas& canvas, Destination door, Vec2 at, bool stacked, double alpha = 1) {
    draw_quota_face(canvas, door, at, alpha);
    draw_quota_figure(canvas, door, at, stacked, alpha);
}

void draw_quest_figure(Canvas& canvas, int remaining, Vec2 at) {
    constexpr Gradient gold{{255, 243, 160}, {242, 170, 40}};
    draw_shadowed(canvas, std::to_string(remaining), at + Vec2{quest_figure.right - 8, -120},
                  {figure_font(32), gold, 1, Align::right, VerticalAlign::middle}, figure_shadow);
}

// Rises out of the corner from behind the cards still there, whose figures it would otherwise hide, and
// fades.
class MetCard : public Instance {
    void on_create() override {
        depth = depths::briefing + 1;
        velocity.y = -2;
        scrSoundPlay("sound_quota_met"_sound);
    }
    void on_update() override {
        if (count_down(seconds_whole_) && ramp(alpha, 0, 2 * dt())) destroy();
    }

    double seconds_whole_ = 1;
};

class fatecards_mainquest_dead : public MetCard {
public:
    static constexpr Kind id = "fatecards_mainquest_dead"_kind;

    explicit fatecards_mainquest_dead(Destination door) : door_(door) {}

private:
    void on_draw(Canvas& canvas) override { draw_quota_card(canvas, door_, position, true, alpha); }

    Destination door_;
};

class fatecards_sidequest_dead : public MetCard {
public:
    static constexpr Kind id = "fatecards_sidequest_dead"_kind;

    explicit fatecards_sidequest_dead(Card quest) { sprite = card_face(quest); }
};

void reward_quest(Card quest) {
    post(Achievement::mainquestcard);
    count_up(Statistic::stat_sidequest_win);
    const int goal = side_quest_of(quest)->goal;
    onstage().onstage_b2skulls += goal;
    onstage().onstage_fate += goal;
}

bool hands_busy() {
    const Input& now = input();
    return now.keys.any_pressed() || now.mouse.held(MouseButton::left) ||
           now.mouse.held(MouseButton::right) || now.mouse.held(MouseButton::middle);
}

} // namespace

void opt_fatecards_mainquest::on_create() {
    depth = depths::briefing;
    for (Card card : fate_cards().in_force)
        if (side_quest_of(card)) card_q_ = card;
    frame_clock().gamepause = Pause::modal;
    open_bracket(GreyBracket::quota_cards);
    scrSoundPlay("sound_quota_cards"_sound);

    const double centre = camera().centre().x;
    add_goal(Destination::hell, office::hell_elevator.x);
    add_goal(Destination::purgatory, card_q_ ? centre - 122 : centre);
    add_goal(Destination::heaven, card_q_ ? centre + 122 : office::heaven_elevator.x);
    if (card_q_) add_goal(std::nullopt, office::heaven_elevator.x);
}

void opt_fatecards_mainquest::add_goal(std::optional<Destination> door, double x) {
    const Vec2 at{x, above_view()};
    const Vec2 corner{camera().left + stack_left + corner_pitch * std::ssize(goals_), camera().bottom + 40};
    goals_.push_back({.door = door, .at = at, .corner = corner, .holder = at});
}

void opt_fatecards_mainquest::on_update() {
    if (status_ == Status::coming_down) return come_down();
    if (status_ == Status::to_corner) return move_to_corner();
    for (Goal& goal : goals_) throw_if_met(goal);
    ramp(settling_, 0, 4 * dt());
    fan_out();
}

void opt_fatecards_mainquest::come_down() {
    for (Goal& goal : goals_) {
        ramp(goal.at.y, hanging_y(), chain_speed);
        goal.holder = goal.at;
    }
    if (goals_.front().at.y < hanging_y() || !count_down(seconds_to_hang_)) return;
    status_ = Status::to_corner;
    close_bracket(GreyBracket::quota_cards);
    if (!stage_state().stage_end) frame_clock().gamepause = Pause::running;
}

void opt_fatecards_mainquest::move_to_corner() {
    if (ramp(card_xx_yy_lerp_, 1, 0.5 * dt())) {
        status_ = Status::in_play;
        settling_ = 1;
    }
    for (Goal& goal : goals_) {
        ramp(goal.holder.y, above_view(), chain_speed);
        goal.at = lerp(goal.at, goal.corner, card_xx_yy_lerp_);
    }
}

int opt_fatecards_mainquest::quest_remaining() const {
    return side_quest_of(*card_q_)->goal - fate_cards().quest_progress[*card_q_];
}

void opt_fatecards_mainquest::throw_if_met(Goal& goal) {
    if (goal.gone) return;
    goal.gone = goal.door ? fate_state().quota_met(*goal.door) : quest_remaining() <= 0;
    if (!goal.gone) return;
    if (goal.door) {
        create<fatecards_mainquest_dead>(place(goal), *goal.door);
    } else {
        reward_quest(*card_q_);
        create<fatecards_sidequest_dead>(place(goal), *card_q_);
    }
}

// The cards fly to the corner side by side, as a row that closes up into the stack once it is there. Out of
// it, they move apart as the first of them rises, and together only once all have come down as far, so that
// none is ever lifted clear of the stack over another.
double opt_fatecards_mainquest::spread() const {
    if (status_ == Status::coming_down) return 0;
    const Goal& first = goals_.front();
    if (status_ == Status::to_corner) return (first.at.y - hanging_y()) / (first.corner.y - hanging_y());
    double highest = 0;
    for (const Goal& goal : goals_)
        if (!goal.gone) highest = std::max(highest, goal.lift);
    return std::max(settling_, std::min(1.0, highest / half_lift));
}

double opt_fatecards_mainquest::pitch() const {
    return std::lerp(corner_pitch, fanned_pitch, spread());
}

Vec2 opt_fatecards_mainquest::place(const Goal& goal) const {
    const auto index = static_cast<double>(&goal - goals_.data());
    const double row_shift = (fanned_left - stack_left) * spread();
    return goal.at + Vec2{row_shift + index * (pitch() - corner_pitch), -goal.lift};
}

bool opt_fatecards_mainquest::may_stay_open() const {
    const double last_right = pitch() * static_cast<double>(std::ssize(goals_) - 1) + card_half_size.x;
    const Rect band =
        Rect(-120, -150, last_right + 24, 0).moved({place(goals_.front()).x, goals_.front().corner.y});
    return band.contains(input().pointer) && !frame_clock().paused() && !hands_busy();
}

const opt_fatecards_mainquest::Goal& opt_fatecards_mainquest::pointed_goal() const {
    // Stacked, a little past where each card's successor covers it, and spread a little more than the cards;
    // fanned out, halfway between two cards.
    constexpr double stacked_border = corner_pitch - card_half_size.x + 16, stacked_step = corner_pitch + 30;
    const double first_border = std::lerp(stacked_border, fanned_pitch / 2, spread());
    const double step = std::lerp(stacked_step, fanned_pitch, spread());
    const double x = input().pointer.x - place(goals_.front()).x;
    std::size_t index = 0;
    while (index + 1 < goals_.size() && x > first_border + static_cast<double>(index) * step) ++index;
    return goals_[index];
}

void opt_fatecards_mainquest::fan_out() {
    const bool at_rest = std::ranges::any_of(goals_, [](const Goal& goal) { return goal.lift == 0; });
    open_ = may_stay_open() && (open_ || (at_rest && !ossuvel::exists("hero_burocrat"_kind)));
    for (Goal& goal : goals_) {
        if (!open_) {
            ramp(goal.lift, 0, 20);
        } else if (&goal == &pointed_goal()) {
            ramp(goal.lift, full_lift, 20);
        } else {
            ramp(goal.lift, half_lift, 10);
        }
    }
}

std::optional<Rect> opt_fatecards_mainquest::bounds() const {
    std::optional<Rect> area;
    for (const Goal& goal : goals_) {
        const bool in_the_stack = status_ == Status::in_play && goal.lift <= 0 && spread() <= 0;
        if (goal.gone || in_the_stack || status_ == Status::coming_down) continue;
        const Rect card = Rect::around(place(goal), card_half_size);
        area = area ? Rect{std::min(area->left, card.left), std::min(area->top, card.top),
                           std::max(area->right, card.right), std::max(area->bottom, card.bottom)}
                    : card;
    }
    return area;
}

// While the cards overlap, the faces first and the figures after them, so that no card hides a figure; the
// card under the pointer is drawn over its neighbours, and a figure that it hides is left out. Side by side,
// each card is drawn whole in turn.
void opt_fatecards_mainquest::on_draw(Canvas& canvas) {
    if (status_ != Status::in_play) {
        for (const Goal& goal : goals_) draw_card_holder(canvas, goal.holder);
    }
    const auto draw_face = [&](const Goal& goal) {
        if (goal.gone) return;
        goal.door ? draw_quota_face(canvas, *goal.door, place(goal))
                  : canvas.sprite(card_face(*card_q_), place(goal));
    };
    const Goal* on_top = open_ ? &pointed_goal() : nullptr;
    const bool stacked = status_ != Status::coming_down;
    const auto draw_figure = [&](const Goal& goal) {
        if (goal.gone) return;
        const Vec2 at = place(goal);
        const Rect figure = (goal.door ? corner_plate : quest_figure).moved(at);
        if (on_top && on_top != &goal && Rect::around(place(*on_top), card_half_size).overlaps(figure))
            return;
        goal.door ? draw_quota_figure(canvas, *goal.door, at, stacked && &goal != on_top)
                  : draw_quest_figure(canvas, quest_remaining(), at);
    };
    const bool apart = status_ != Status::in_play || pitch() >= 2 * card_half_size.x;
    if (apart) {
        for (const Goal& goal : goals_) {
            draw_face(goal);
            draw_figure(goal);
        }
        return;
    }
    std::ranges::for_each(goals_, draw_face);
    if (on_top) draw_face(*on_top);
    std::ranges::for_each(goals_, draw_figure);
}

void register_quota_panel(Registry& registry) {
    registry.add<opt_fatecards_mainquest, fatecards_mainquest_dead, fatecards_sidequest_dead>();
}

} // namespace ossuvel
