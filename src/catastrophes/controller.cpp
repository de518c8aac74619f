#include "catastrophes/controller.h"

#include <algorithm>

#include "catastrophes/banner.h"
#include "clients/desk.h"
#include "clients/hero_parent.h"
#include "engine/registry.h"
#include "shell/caption.h"
#include "shell/prelude.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"
#include "stage/popups.h"
#include "state/fate_cards.h"
#include "state/hero_pools.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr int title_row = 87;
constexpr Vec2 title_offset{0, -200};
constexpr Vec2 description_offset{0, 50};
// Where every logo's plaque lies, and how far it reaches, from the centre of the view.
constexpr Rect plaque{-168, -122, 168, 38};
// Between the card and the horseman's head, or his shoulder where he stands beside it.
constexpr double horseman_gap = 12;
// Between the card or the horseman and the side of the view.
constexpr double side_margin = 24;

double seconds_per_client() {
    constexpr double usual = 4;
    constexpr double untimed = 99;
    if (active(Card::untimed_catastrophe)) return untimed;
    return usual + (active(Card::slow_catastrophe) ? fate_cards().slow_catastrophe.seconds : 0) -
           (active(Card::fast_catastrophe) ? fate_cards().fast_catastrophe.seconds : 0);
}

int queue_length() {
    constexpr int usual = 10;
    return usual + (active(Card::long_catastrophe) ? fate_cards().long_catastrophe.extra_clients : 0);
}

// The intro's bars, horseman and card, on a layer of their own in front of the particles: what drifts
// through the intro passes behind them, and never over the bars or between the words.
class opt_catast_descr : public Instance {
public:
    static constexpr Kind id = "opt_catast_descr"_kind;

    explicit opt_catast_descr(opt_catast& parent) : parent_(parent) {}

private:
    void on_create() override { depth = catastrophe_depths::title; }

    void on_draw(Canvas& canvas) override {
        if (!parent_) return destroy();
        parent_->draw_front(canvas);
    }

    Handle<opt_catast> parent_;
};

} // namespace

void opt_catast::on_create() {
    depth = catastrophe_depths::curtain;
    clocktimermax_ = seconds_per_client();
    hero_pools().catastherolist = theme_.draw_queue(queue_length(), rng());
    for (const Shower& shower : theme_.particles.intro) showers_.emplace_back(shower);
    create<effect_screenshake>();
    clear_banner();
    title_.set(tr_text_catastrophes(title_row));
    description_.set(theme_.description());
    create<opt_catast_descr>(camera().centre(), *this);
}

std::optional<Rect> opt_catast::card_at(Vec2 centre) const {
    return card_around(centre.x, {plaque.moved(centre), title_.box(centre + title_offset),
                                  description_.box(centre + description_offset)});
}

bool opt_catast::horseman_under_card() const {
    const std::optional<Rect> plate = card_at(camera().centre());
    return !plate || horseman_.stands_whole_under(plate->bottom + horseman_gap);
}

// Where the view is too short for the horseman under the card, the card moves aside for him to stand beside
// its frame: the two of them side by side in the middle of the view, or the card as far aside as it may. It
// also comes down, as far as the bottom bar lets it, until its frame clears the top bar.
Vec2 opt_catast::card_centre() const {
    const Vec2 centre = camera().centre();
    const std::optional<Rect> plate = card_at(centre);
    if (!plate || horseman_under_card()) return centre;
    const double beside = horseman_gap + horseman_.width();
    const double room = camera().right - side_margin - beside;
    const double shift = std::clamp(std::max(beside / 2, plate->right - room), 0.0,
                                    std::max(0.0, plate->left - camera().left - side_margin));
    constexpr double off_the_bar = 2 * art_scale; // its rim and a gap
    const double below_top_bar = camera().top + bar_height + off_the_bar - plate->top;
    const double above_bottom_bar = camera().bottom - bar_height - off_the_bar - plate->bottom;
    const double drop = std::clamp(below_top_bar, 0.0, std::max(0.0, above_bottom_bar));
    return centre + Vec2{-shift, drop};
}

std::optional<Rect> opt_catast::card() const {
    return card_at(card_centre());
}

std::optional<Vec2> opt_catast::horseman_beside_card() const {
    if (horseman_under_card()) return std::nullopt;
    const std::optional<Rect> plate = card();
    if (const std::optional<Vec2> beside_frame = horseman_.beside(std::span(&*plate, 1))) return beside_frame;
    // A view too narrow for the card and him side by side: beside its words, then, over its frame.
    const Vec2 centre = card_centre();
    std::vector<Rect> words{plaque.moved(centre)};
    for (const std::optional<Rect>& text :
         {title_.text_box(centre + title_offset), description_.text_box(centre + description_offset)})
        if (text) words.push_back(*text);
    return horseman_.beside(words);
}

void opt_catast::draw_front(Canvas& canvas) {
    const double bars_alpha = intro_time_over() ? title_alpha_ : 1;
    draw_top_bar(canvas, bars_alpha);
    draw_bottom_bar(canvas, bars_alpha);
    // His head stays under the card, clear of its rim; where the view is too short for that, he steps in
    // front of the card beside it, and is drawn with it.
    if (!horseman_beside_card()) {
        const std::optional<Rect> plate = card();
        horseman_.draw(canvas, horseman_alpha_, plate ? plate->bottom + horseman_gap : camera().centre().y);
        draw_stage_edge(canvas, bars_alpha);
    }
    if (title_alpha_ > 0) draw_card(canvas, title_alpha_);
}

void opt_catast::draw_card(Canvas& canvas, double alpha) {
    const Vec2 centre = card_centre();
    if (const std::optional<Rect> plate = card()) draw_plate(canvas, *plate, alpha);
    canvas.sprite(theme_.logo.sprite, centre - Vec2{0, theme_.logo.raised}, {.alpha = alpha});
    title_.draw(canvas, centre + title_offset, alpha);
    description_.draw_on_shade(canvas, centre + description_offset, alpha);
    if (const std::optional<Vec2> at = horseman_beside_card())
        horseman_.draw_at(canvas, *at, horseman_alpha_);
}

void opt_catast::on_update() {
    if (!serving_) play_intro();
    if (!serving_) return;
    if (!in_catastrophe()) return finish();
    run_clock_of_client();
}

void opt_catast::play_intro() {
    constexpr double darkest = 0.5;
    const bool over = count_down(intro_left_);
    for (RunningShower& shower : showers_) shower.update();

    horseman_.step(theme_.frame_step);
    ramp(horseman_alpha_, 1, 0.03);
    if (intro_left_ <= 1) horseman_alpha_ = intro_left_;

    ramp(darkness_, over ? 0 : darkest, 0.02);
    if (ramp(title_alpha_, over ? 0 : 1, 0.1) && over) {
        serving_ = true;
        serve_next_client();
    }
}

void opt_catast::run_clock_of_client() {
    const hero_parent* client = client_at_desk();
    if (!client || client->p_wherego || frame_clock().paused() || active(Card::untimed_catastrophe)) return;
    if (!ramp(clocktimer_, clocktimermax_, dt())) return;

    if (active(Card::fatal_catastrophe)) {
        end_stage(StageEnd::trouble);
    } else {
        stage_state().mode_catastrofa = CatastropheMode::lost;
    }
}

void opt_catast::on_notify(int notice) {
    if (notice == playroom_notice::next_client) serve_next_client();
}

void opt_catast::serve_next_client() {
    StageState& stage = stage_state();
    if (stage.rightcount >= stage.rightcountmax) end_stage(StageEnd::otpravka);
    if (stage.stage_end || !serving_) return;

    clocktimer_ = 0;
    std::vector<Kind>& queue = hero_pools().catastherolist;
    if (queue.empty()) {
        stage.mode_catastrofa = CatastropheMode::won;
        if (active(Card::fatal_catastrophe)) end_stage(StageEnd::trouble);
        return call_next_client();
    }
    onstage().onstage_nohit = true;
    auto* client = dynamic_cast<hero_parent*>(create(queue.front(), desk_spot));
    queue.erase(queue.begin());
    if (client) client->apply_hat_cards();
}

void opt_catast::finish() {
    close_catastrophe(theme_, stage_state().mode_catastrofa == CatastropheMode::won);
    theme_.particles.throw_burst();
    destroy();
}

void opt_catast::on_draw(Canvas& canvas) {
    if (!serving_) fill_screen(canvas, colors::black, darkness_);
}

void register_controllers(Registry& registry) {
    registry.add<opt_catast, opt_catast_descr>();
    registry.add_rows<opt_catast>(catastrophe_themes(), &CatastropheTheme::controller, opt_catast::id);
}

} // namespace ossuvel
