// The third room: eight records, of which the chosen one plays at home and on the fate day.

#include "engine/registry.h"
#include "home/decor.h"
#include "home/hop.h"
#include "home/notes.h"
#include "home/showroom.h"
#include "shell/music.h"
#include "shell/prelude.h"
#include "shell/texts.h"

namespace ossuvel {
namespace {

constexpr int record_count = 8;
constexpr int record_price = 250;

class reaper_room3_disk : public Exhibit {
public:
    static constexpr Kind id = "reaper_room3_disk"_kind;

    reaper_room3_disk(const PadCursor& cursor, int track) : Exhibit(cursor), track_(track) {}

    bool selected() const override { return load(saves::chosen_record) == track_; }
    bool bought() const override { return track_ == 0 || load(saves::record_bought(track_)); }
    int price() const override { return record_price; }

private:
    static constexpr int back_frame = 8;
    static constexpr int disc_frame = 9;
    static constexpr double full_slide = 64;
    static constexpr int question_row = 10; // the titles follow it

    void on_create() override { sprite = "s_reaper_room3_disk"_sprite; }

    void select() override {
        store(saves::chosen_record, track_);
        stop_music(Track::stage);
        scrMusicPlay(MusicMode::home);
    }

    void offer() override {
        const std::string question = fmt::format("{} {}", dlc_tr_text_reaperroom(question_row),
                                                 dlc_tr_text_reaperroom(question_row + track_));
        offer_purchase("reaper_room3_sticker"_kind, question, record_price, [this] {
            store(saves::record_bought(track_), true);
            select();
        });
    }

    void on_update() override {
        Exhibit::on_update();
        const bool active = pointed_at() || selected();
        depth = pointed_at() ? -11 : active ? -10 : 0;
        dt_disk_xx_ = active ? std::min(dt_disk_xx_ + 8, full_slide) : 0;
        tint = active || bought() ? colors::white : Color{55, 66, 98};
        angle = pointed_at() ? 2 * clock_sine(300) : 0;
    }

    void on_draw(Canvas& canvas) override {
        const auto layer = [&](int frame, double shift) {
            canvas.sprite(sprite, position + Vec2{shift, 0}, {.frame = frame, .angle = angle, .tint = tint});
        };
        layer(back_frame, 0);
        layer(disc_frame, dt_disk_xx_ - full_slide);
        layer(track_, 0);
    }

    int track_;
    double dt_disk_xx_ = 0; // how far the disc is out of its sleeve
};

// A movement that is repeated a few times after each rest.
class Routine {
public:
    explicit Routine(double rest_seconds) : rest_seconds_(rest_seconds), rest_left_(rest_seconds) {}

    bool resting() const { return frames_left_ == 0; }
    // From 0 up to 1 within the present repetition.
    double share() const { return 1 - static_cast<double>((frames_left_ - 1) % period_ + 1) / period_; }

    // True when the rest is over and the next routine is wanted.
    bool update() {
        if (resting()) return count_down(rest_left_);
        --frames_left_;
        return false;
    }
    void begin(int period, int repetitions) {
        period_ = period;
        frames_left_ = period * repetitions;
        rest_left_ = rest_seconds_;
    }

private:
    double rest_seconds_;
    double rest_left_;
    int period_ = 1; // frames
    int frames_left_ = 0;
};

// The Reaper at the turntables.
class reaper_room3_reaper : public Instance {
public:
    static constexpr Kind id = "reaper_room3_reaper"_kind;

private:
    enum Frame { console, idle_hands, head, first_scratch, first_wave = 5 };

    void on_update() override {
        if (nods_.update()) nods_.begin(24, 7);
        if (!hands_.update()) return;
        scratching_ = rng().one_in(2);
        hands_.begin(20, scratching_ ? std::exchange(scratches_, rng().integer(4, 8)) : 3);
    }

    double hands_frame() const {
        if (hands_.resting()) return +idle_hands;
        return scratching_ ? +first_scratch + 2 * hands_.share() : +first_wave + 4 * hands_.share();
    }

    void on_draw(Canvas& canvas) override {
        constexpr Sprite picture = "s_reaper_room3_reaper"_sprite;
        const double nod = nods_.resting() ? 0 : 3 * std::sin(pi * nods_.share());
        canvas.sprite(picture, position, {.frame = hands_frame()});
        canvas.sprite(picture, position + Vec2{-nod, nod}, {.frame = head});
        canvas.sprite(picture, position, {.frame = console});
    }

    Routine nods_{0.5};
    Routine hands_{1};
    bool scratching_ = false;
    int scratches_ = 5; // of the next such routine
};

// Hops to the beat; at each landing its cones jump in size and settle again.
class reaper_room3_speaker : public Instance {
public:
    static constexpr Kind id = "reaper_room3_speaker"_kind;

private:
    void on_update() override {
        ramp(swell_, 0, dt());
        if (hop_.update()) {
            swell_ = 0.25;
            turn_ = -turn_;
        }
        if (hop_.at_rest()) hop_.start();
    }

    void on_draw(Canvas& canvas) override {
        const Vec2 at = position + hop_.offset();
        const auto cone = [&](int frame, double height, double swell) {
            const Vec2 size{art_scale + swell, art_scale + swell};
            canvas.sprite("s_reaper_room3_speaker2"_sprite, at - Vec2{0, height},
                          {.frame = frame, .scale = size});
        };
        canvas.sprite("s_reaper_room3_speaker"_sprite, at);
        cone(0, 280, swell_);
        cone(1, 136, turn_ * swell_);
        cone(1, 56, -turn_ * swell_);
    }

    Hop hop_;
    double swell_ = 0;
    int turn_ = 1;
};

class opt_reaper_room3 : public Showroom {
public:
    static constexpr Kind id = "opt_reaper_room3"_kind;

private:
    void furnish() override {
        // Two pairs on each shelf, with a gap in the middle where the Reaper's head rises in front of the
        // lower shelf, so that no record or disc lies behind him.
        constexpr double record_x[] = {608, 804, 1162, 1358};
        for (int track = 0; track < record_count; ++track)
            exhibit(create<reaper_room3_disk>(Vec2(record_x[track % 4], 764 + 164 * (track / 4)), cursor_,
                                              track));
        create<reaper_room3_reaper>({1000, 1112});
        create<reaper_room3_speaker>({1560, 1200});
        for (const double x : {664, 904, 1144})
            create<reaper_room_lamp>({x, 520}, reaper_room_lamp::Status::lit);
        put_cat({1260, 1176}, 4);
        put_cat({480, 1060}, 6).scale.x = -art_scale;
    }
};

} // namespace

void register_music_room(Registry& registry) {
    registry.add<opt_reaper_room3, reaper_room3_disk, reaper_room3_reaper, reaper_room3_speaker>();
    registry.add_room("reaper_room3"_room, {{opt_reaper_room3::id, HomeRoom::place}});
}

} // namespace ossuvel
