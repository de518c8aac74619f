#include "shell/loading_room.h"

#include "engine/prelude.h"
#include "engine/registry.h"
#include "shell/depth.h"
#include "shell/screen.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"
#include "state/saves.h"
#include "state/slot_loading.h"

namespace ossuvel {
namespace {

// The Reaper at his errand, under the word in the player's language and its dots, which count up as he goes.
class text_loadingroom : public Instance {
public:
    static constexpr Kind id = "text_loadingroom"_kind;

private:
    static constexpr Vec2 from_centre{0, -164};
    static constexpr Vec2 word_from_centre{-20, -236}; // the top of the word, beneath the lamp
    static constexpr double word_foot = 44;            // below its top, where the dots stand

    void on_create() override {
        animate(rng().one_in(3) ? "s_text_loadingroom2"_sprite : "s_text_loadingroom1"_sprite, 0.1);
    }

    void on_draw(Canvas& canvas) override {
        const Vec2 centre = camera().centre();
        canvas.sprite(sprite, centre + from_centre, look());
        const Vec2 word_at = centre + word_from_centre;
        word_.draw(canvas, word_at);
        canvas.sprite("s_loadingroom_dots"_sprite, {word_at.x + word_.width() / 2, word_at.y + word_foot},
                      {.frame = frame});
    }

    Caption word_{loading_word_grid, tr_text_common(loading_word_row)};
};

// Opens the slot at once, and shows the archive for a moment.
class init_loadingroom : public Instance {
public:
    static constexpr Kind id = "init_loadingroom"_kind;

private:
    static constexpr int frames_shown = 65;

    void on_create() override {
        sprite = "s_loadingroom_back"_sprite;
        depth = depths::backdrop;
        scrScreenConfig();
        create<effect_screenblack>();
        create<text_loadingroom>();
        open_save_slot();
        start_timer(0, frames_shown);
    }

    void on_timer(int) override { go_to_room(room_after_loading()); }
};

} // namespace

Room room_after_loading() {
    if (load(saves::fate_mode))
        return load(saves::fate_prologue_seen) ? "reaper_room1"_room : "prologueroom2"_room;
    return load(saves::prologue_seen) ? "apocalypseroom"_room : "prologueroom"_room;
}

void register_loading_room(Registry& registry) {
    registry.add<init_loadingroom, text_loadingroom>();
    registry.add_room("loadingroom"_room, {{init_loadingroom::id, {1000, 1000}}});
}

} // namespace ossuvel
