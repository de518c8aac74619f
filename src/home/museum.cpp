// The second room: a monument for each look of the desk. The chosen one dresses the fate day.

#include "engine/registry.h"
#include "home/decor.h"
#include "home/hop.h"
#include "home/notes.h"
#include "home/showroom.h"
#include "shell/achievements.h"
#include "shell/prelude.h"
#include "shell/texts.h"

namespace ossuvel {
namespace {

// One row for each monument. The free row has no achievement, and offer() may read the field
// without a test because a price of 0 already counts as bought, so choose() selects that row and
// never offers it.
struct Monument {
    DeskTheme theme;
    Sprite picture;
    int price;
    double depth;
    std::optional<Achievement> achievement;
};

// The order is the order on the floor: furnish() sets the rows 152 apart from x 468, so the eighth
// stands at 468 + 7 * 152 = 1532. The monuments keep references to these rows, so the table has to
// outlive them.
constexpr std::array<Monument, 8> monuments{{
    {DeskTheme::classic, "s_reaper_room2_classic"_sprite, 0, 460},
    {DeskTheme::greece, "s_reaper_room2_greece"_sprite, 600, 470, Achievement::mus_greece},
    {DeskTheme::pirate, "s_reaper_room2_pirate"_sprite, 800, 480, Achievement::mus_pirate},
    {DeskTheme::medieval, "s_reaper_room2_medieval"_sprite, 1000, 490, Achievement::mus_medieval},
    {DeskTheme::cosmicspace, "s_reaper_room2_cosmicspace"_sprite, 1200, 500, Achievement::mus_space},
    {DeskTheme::apocalypse, "s_reaper_room2_apocalypse"_sprite, 1400, 490, Achievement::mus_vault},
    {DeskTheme::egypt, "s_reaper_room2_egypt"_sprite, 1600, 480, Achievement::mus_pharaon},
    {DeskTheme::russia, "s_reaper_room2_russia"_sprite, 2000, 490, Achievement::mus_russia},
}};

// Stands apart from its class because the motes, defined before the beam, look for it by kind.
constexpr Kind beam_kind = "reaper_room2_beam"_kind;

// A mote of dust that sinks through the beam.
class reaper_room2_beamdot : public Instance {
public:
    static constexpr Kind id = "reaper_room2_beamdot"_kind;

private:
    void on_create() override {
        sprite = "s_reaper_room2_beamdot"_sprite;
        set_scale(1);
        alpha = 0;
        velocity.y = rng().real(0.5, 1);
    }

    void on_update() override {
        // A mote outside the beam loses the rest of its life, so it starts to fade at once, for
        // instance when another monument is chosen and the old beam is destroyed.
        if (!instance_at(beam_kind, position)) life_ = 0;
        if (!count_down(life_)) {
            // It brightens at 1 per second and fades at half that: a mote of brightness 0.8 takes
            // 0.8 seconds to appear and 1.6 to vanish.
            ramp(alpha, brightness_, dt());
        } else if (ramp(alpha, 0, 0.5 * dt())) {
            destroy();
        }
        phase_ += pi / 64;
        // The phase moves by pi / 64 an update, so one swing to both sides takes 128 updates.
        velocity.x = side_ * sway_ * std::sin(phase_);
        if (position.y >= 1220) destroy();
    }

    double brightness_ = rng().real(0.6, 1);
    double life_ = rng().real(4, 7); // seconds
    int side_ = rng().sign();
    double sway_ = rng().real(0.5, 1);
    double phase_ = rng().real(2 * pi);
};

// The light on the chosen monument. Every three seconds it parts in two for a moment.
class reaper_room2_beam : public Instance {
public:
    static constexpr Kind id = beam_kind;

    explicit reaper_room2_beam(DeskTheme theme) : theme_(theme) {}

private:
    static constexpr double seconds_between_splits = 3;
    static constexpr double seconds_between_motes = 0.25;

    void on_create() override {
        sprite = theme_ == DeskTheme::russia ? "s_reaper_room2_beam2"_sprite : "s_reaper_room2_beam"_sprite;
        alpha = 0;
        // The beam of this theme is turned upside down and raised by 536; the others keep the
        // position of their monument.
        if (theme_ != DeskTheme::cosmicspace) return;
        scale.y = -art_scale;
        position.y -= 536;
    }

    void on_update() override {
        if (split_.update()) until_split_ = seconds_between_splits;
        // The order of the tests matters: the countdown runs once the beam is fully lit and the
        // last split has closed, so neither the fade-in nor the split itself eats into the three
        // seconds.
        if (ramp(alpha, 1, 4 * dt()) && split_.at_rest() && count_down(until_split_)) split_.start();
        if (!count_down(until_mote_)) return;
        until_mote_ = seconds_between_motes;
        const double x = position.x + rng().integer(-80, 80);
        create<reaper_room2_beamdot>(Vec2(x, rng().integer(690, 890)));
    }

    void on_draw(Canvas& canvas) override {
        // Two copies share one slow sway. At a hop height of 0 they lie on each other and look
        // like one beam; a height of 10 moves one right and one left, 20 apart.
        for (const int side : {1, -1})
            canvas.sprite(sprite, position + Vec2{5 * clock_sine(600) + side * split_.height(), 0}, look());
    }

    DeskTheme theme_;
    Hop split_;
    double until_split_ = seconds_between_splits;
    double until_mote_ = seconds_between_motes;
};

class reaper_room2_monuments : public Exhibit {
public:
    static constexpr Kind id = "reaper_room2_monuments"_kind;

    reaper_room2_monuments(const PadCursor& cursor, const Monument& row) : Exhibit(cursor), row_(row) {}

    // Read from the save at each call, so storing another theme deselects this monument without
    // any message to it.
    bool selected() const override { return load(saves::chosen_desk) == row_.theme; }
    bool bought() const override { return row_.price == 0 || load(saves::desk_bought(row_.theme)); }
    int price() const override { return row_.price; }

private:
    // The values serve as frame numbers of the monument's picture, so their order must match its
    // frames.
    enum Layer { stone, shadow, highlighted, chosen };

    void on_create() override {
        sprite = row_.picture;
        depth = row_.depth;
        // Entering the room lights the beam over the saved choice; storing the same theme again
        // changes nothing.
        if (selected()) select();
    }

    void select() override {
        // The old beam goes first, so that one beam at most is lit.
        destroy_all<reaper_room2_beam>();
        create<reaper_room2_beam>(position, row_.theme);
        store(saves::chosen_desk, row_.theme);
    }

    void offer() override {
        // The callback runs after the price has been paid. It holds this monument by pointer,
        // which must therefore outlive the note.
        offer_purchase("reaper_room2_sticker"_kind, dlc_tr_text_reaperroom(0), row_.price, [this] {
            store(saves::desk_bought(row_.theme), true);
            post(*row_.achievement);
            select();
        });
    }

    void on_draw(Canvas& canvas) override {
        // The chosen look wins over the highlight, so a chosen monument does not sway under the
        // pad's cursor.
        const Layer top = selected() ? chosen : pointed_at() ? highlighted : stone;
        const double droj_statui = top == highlighted && gamepad_mode() ? 5 * clock_sine(200) : 0; // its sway
        for (const Layer layer : {shadow, top})
            canvas.sprite(sprite, position + Vec2{droj_statui, 0}, {.frame = layer});
    }

    const Monument& row_;
};

class opt_reaper_room2 : public Showroom {
public:
    static constexpr Kind id = "opt_reaper_room2"_kind;

private:
    void furnish() override {
        Vec2 at{468, 1200};
        for (const Monument& row : monuments) {
            // The cursor takes the monuments in this order, left to right, which is also the order
            // in which the pad steps through them.
            exhibit(create<reaper_room2_monuments>(at, cursor_, row));
            at.x += 152;
        }
        put_cat({696, 788}, 4);
        put_cat({1152, 788}, 6);
    }
};

} // namespace

void register_museum(Registry& registry) {
    registry.add<opt_reaper_room2, reaper_room2_monuments, reaper_room2_beam, reaper_room2_beamdot>();
    registry.add_room("reaper_room2"_room, {{opt_reaper_room2::id, HomeRoom::place}});
}

} // namespace ossuvel
