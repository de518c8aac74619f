/*
 * Builds a client from its template, then runs and draws it frame by frame. Creation fixes the
 * body and the door first, because the wardrobe is looked up by the body and the signs are dealt
 * to suit the door. Dealing may still move the client to another door. Each update then advances
 * the way out that the verdict chose and handles inspection, while drawing layers the signs and
 * guards around the body.
 */
#include "clients/hero_parent.h"

#include <fmt/core.h>

#include "clients/hazards.h"
#include "clients/sign_drawing.h"
#include "clients/sign_pieces.h"
#include "clients/sign_tables.h"
#include "engine/content_faults.h"
#include "shell/prelude.h"
#include "state/fate_cards.h"

namespace ossuvel {

void hero_parent::on_create() {
    take_desk();
    sprite = pattern_.body_of(kind());
    depth = depths::client;
    s_race = pattern_.race;
    sex = pattern_.sex;
    client_class = pattern_.client_class;
    p_where = pattern_.destination_on(current_stage(), rng());
    // The press count lives in the shared fate cards, so it has to start over with each client.
    fate_cards().slab.presses = 0;

    const Wardrobe wardrobe = choose_wardrobe();
    signs = wardrobe.signs;
    if (pattern_.bubble_height) say(opening_line(wardrobe), *pattern_.bubble_height);
    if (pattern_.wears_signs) choose_signs();
    // Set after the signs are dealt, so the template's reason replaces theirs.
    if (pattern_.why) p_fail_text = explanation(*pattern_.why);

    appear_in_fog();
    if (pattern_.meets_hazards) roll_hazards(*this);
}

// The table's section is named after the body sprite, so the sprite must be set before this runs.
// Without a table the wardrobe stays empty.
Wardrobe hero_parent::choose_wardrobe() {
    if (!pattern_.table) return {};
    const IniDocument& table = heroes_stock(*pattern_.table);
    if (!table.has_section(sprite.name()))
        report_content_fault(fmt::format("{} is not in {}", sprite.name(), file_name_of(*pattern_.table)));
    return pick_wardrobe(table, sprite, rng());
}

std::string hero_parent::opening_line(const Wardrobe& wardrobe) {
    return speech_line(pattern_.table.value_or(SignTable::neutral), wardrobe.speech_row);
}

void hero_parent::choose_signs() {
    // A priest gets no second chance: even a sin that comes off sends him to hell.
    const bool priest = client_class == ClientClass::priest;
    const bool sinner = p_where == Destination::hell;
    // Half of the sinful priests are dressed by purgatory's rules, though p_where stays hell. Only
    // the look changes, and the order, the forced sign and the right to refuse below all follow
    // it.
    const Destination look = priest && sinner && rng().one_in(2) ? Destination::purgatory : p_where;

    SignOrder order = sign_order_of_today(look, current_stage());
    order.forced = claim_forced_sign(signs, look);
    order.may_refuse = pattern_.may_refuse[look];
    wear(order);
    // Replaces any reason that wear() set. `sinner` was read before wear(), which can change
    // p_where.
    if (priest) p_fail_text = explanation(sinner ? Explanation::sinful_priest : Explanation::clean_priest);
}

void hero_parent::wear(const SignOrder& order) {
    const DealtSigns dealt = deal_signs(signs, order, rng());
    signs = dealt.signs;
    if (dealt.why) p_fail_text = explanation(*dealt.why);
    // A rerouted client refuses the door the signs were ordered for and belongs to the new one.
    // Both must change together, or it would refuse the very door it belongs to.
    if (dealt.rerouted) {
        p_noto[order.door] = true;
        p_where = *dealt.rerouted;
    }
}

void hero_parent::on_update() {
    signs.blink(dt());
    scrPeopleGoesPurgatory();
    // A client bound for purgatory has hp 0 and is not walking, so fading in stops for it.
    if (hp == 1 || walking()) fade_in();
    walk_to_cabin();
    if (can_be_inspected()) inspect();
}

void hero_parent::spill(int spin_direction, double spin_speed) {
    throw_off_signs(signs, *this, spin_direction, spin_speed);
}

void hero_parent::on_draw(Canvas& canvas) {
    // Painted from back to front: the two halves of the convoy enclose the body and its signs, and
    // the dark of the trapdoor covers both.
    if (draws(Sign::escorts)) draw_escorts(canvas, position, {.angle = angle, .alpha = alpha});
    draw_convoy_back(canvas);
    canvas.sprite(sprite, position + sway(), look());
    draw_worn_signs(canvas);
    draw_extras(canvas);
    draw_trapdoor_shadow(canvas);
    draw_convoy_front(canvas);
}

void hero_parent::draw_worn_signs(Canvas& canvas) const {
    using Layers = std::span<const Sign>;
    for (Sign sign : on_trapdoor() ? Layers(sign_layers::sinking) : Layers(sign_layers::standing)) {
        // Blood on the floor keeps to the origin while the body and the other signs sway.
        const Vec2 origin = sign == Sign::floorblood ? position : position + sway();
        if (draws(sign) && signs[sign].sprite != shaken_sign)
            draw_sign(canvas, signs, sign, sex, origin, {.angle = angle, .alpha = alpha});
    }
}

bool hero_parent::draws(Sign sign) const {
    switch (sign) {
        case Sign::escorts: return !led_off() && (signs.visible(sign) || escorts_linger_ > 0);
        case Sign::floorblood:
            // The blood goes once the client is sent to hell or heaven, or has exactly the speed
            // of one being carried off. It stays for purgatory.
            return velocity.y != stealer_speed && (!p_wherego || p_wherego == Destination::purgatory);
        case Sign::eyes_blink: return !on_trapdoor() || signs.eye_glow == Destination::hell;
        default: return true;
    }
}

} // namespace ossuvel
