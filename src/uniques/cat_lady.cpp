// A woman bound for hell under nine cats, who have done nothing to deserve it.

#include "shell/leftovers.h"
#include "uniques/prelude.h"

namespace ossuvel {
namespace {

constexpr Sprite body = "s_hero_uniq15"_sprite; // frames 1 to 9 are the cats
constexpr int all_cats = 9;
constexpr int outrage_row = 1237;
constexpr int gloat_row = 1238;

// One cat thrown off the woman: it leaps up at 8 with a slight random drift to either side, then
// falls as any piece does. Its creator sets the frame, which decides which cat it is.
class hero_uniq15_cats : public FallingPiece {
public:
    static constexpr Kind id = "hero_uniq15_cats"_kind;

private:
    void on_create() override {
        sprite = body;
        depth = depths::client - 1;
        velocity = {rng().real(-1, 1), -8};
        scrSoundPlay(rng().pick({"sound_uniq15_yowl"_sound, "sound_uniq15_mew"_sound}));
    }
};

class CatLady : public StoryClient {
    using StoryClient::StoryClient;

    std::optional<PressZone> trick() const override {
        // The zone goes with the last cat, so no press is left to take the count below 0.
        return cats_on_body_ > 0 ? std::optional(PressZone{body_box, Pad::a}) : std::nullopt;
    }

    Wardrobe choose_wardrobe() override {
        Wardrobe wardrobe = StoryClient::choose_wardrobe();
        wardrobe.signs.p_eyes_blink_enable = true;
        wardrobe.signs.light_eyes(Destination::hell);
        return wardrobe;
    }

    void on_late_update() override {
        if (notices_touch()) say_row(outrage_row);
        // The old count names the cat that leaves: the first press throws frame 9 and leaves 8, so
        // draw_extras goes on with frames 1 to 8.
        if (trick_played()) create<hero_uniq15_cats>(position).frame = cats_on_body_--;
    }

    // The cats share her position, scale, angle and alpha, so they cling to her through every
    // movement and fade. The highest number is drawn last, on top, and is the next to go.
    void draw_extras(Canvas& canvas) const override {
        for (int cat = 1; cat <= cats_on_body_; ++cat)
            canvas.sprite(body, position, {.frame = cat, .scale = scale, .angle = angle, .alpha = alpha});
    }

    // The ending hangs on the cats alone: one left on her makes it bad wherever she was sent. The
    // destination and the number left are stored beside it, and epilogue() reads that number back.
    void conclude(Destination sent_to) override {
        const SaveBatch batch;
        store(saves::uniq_sent_to(story::cat_lady), sent_to);
        store(saves::uniq15_cats_left, cats_on_body_);
        store(saves::uniq_done(story::cat_lady), cats_on_body_ == 0 ? Ending::good : Ending::bad);
        if (cats_on_body_ == 0) post(Achievement::questuniq15);
        owe_epilogue("uniq15");
    }

    int cats_on_body_ = all_cats;
};

Epilogue epilogue() {
    constexpr double flicker = 15; // frames a second
    // With all cats saved, a single cat purrs and nothing is said; the woman herself is not shown.
    if (load(saves::uniq_done(story::cat_lady)) == Ending::good)
        return {.layers = {{"s_hero_uniq15_solocat"_sprite, 0, {0, 140}}},
                .sound = "sound_uniq15_purr"_sound};

    Epilogue scene{{{body}}, tr_text_herospeech(gloat_row), Race::woman};
    // Capped at 9, since the body sprite has no cat frames beyond that.
    const int cats = std::min(load(saves::uniq15_cats_left), all_cats);
    // Added before the cats, so the flickering eyes lie over her body but behind them.
    if (cats > 0) scene.layers.push_back({.sprite = "s_sign_eyes_hell"_sprite, .frames_per_second = flicker});
    for (int cat = 1; cat <= cats; ++cat) scene.layers.push_back({body, cat});
    return scene;
}

constexpr ClientRow rows[] = {
    {"hero_uniq15", story_client.woman().bound_for(Fate::hell), behaving_as<CatLady>},
};

} // namespace

void register_cat_lady(Registry& registry) {
    add_clients(registry, rows);
    registry.add<hero_uniq15_cats>();
    add_after_scene(registry, "hero_uniq15_after"_kind, epilogue);
}

} // namespace ossuvel
