/*
 * Reviews a finished career page by page, then grades it. The board loads the career once, turns
 * it into a list of pages and shows the first; each press of the button moves on one page and adds
 * that page's points to a running score. A separate text instance holds the paragraphs on show and
 * scrolls them, while a frame drawn from the board's own sprite covers their edges. One press past
 * the last page stamps the grade and records it, and the press after that leaves for the credits.
 */
#include "cycle/final_room.h"

#include <numeric>

#include <fmt/core.h>

#include "cycle/board.h"
#include "cycle/ranks.h"
#include "cycle/review.h"
#include "engine/registry.h"
#include "shell/achievements.h"
#include "shell/fonts.h"
#include "shell/music.h"
#include "shell/numbers.h"
#include "shell/prelude.h"

namespace ossuvel {
namespace {

constexpr Kind gamefinal_pagename = "gamefinal_pagename"_kind;
constexpr Kind gamefinal_nextbutton = "gamefinal_nextbutton"_kind;
constexpr Kind gamefinal_scorepis = "gamefinal_scorepis"_kind;

// The fields of row 0.
constexpr int title_field = 0;
constexpr int score_field = 1;
constexpr int grade_field = 2;

// ---- What the pages say: a paragraph for each field of a page's row, then the points ----

using Paragraphs = std::vector<std::string>;

std::string score_line(int points) {
    return tr_text_gamefinal(0, score_field) + styled(TextStyle::blue_wave, signed_text(points));
}

// The number is drawn afresh at each call. Zero padding keeps its length fixed: a first digit 3
// and a second draw of 4521 give 3000004521.
Paragraphs cover_paragraphs() {
    const int number = review_page::cover;
    const std::string staff_number = fmt::format("{}{:09}", rng().integer(1, 8), rng().integer(999'999'999));
    return {tr_text_gamefinal(number, 0) + staff_number + tr_text_gamefinal(number, 1),
            tr_text_gamefinal(number, 2), tr_text_gamefinal(number, 3)};
}

// `points` is the page's net result, so the rivals' share is found by subtraction. With 620 points
// from Death and a net of 500, the last line shows the gain of 620 and then -120.
Paragraphs horsemen_paragraphs(const Career& career, int points) {
    const int number = review_page::horsemen;
    Paragraphs paragraphs{
        tr_text_gamefinal(number, 0),
        fmt::format(R"({}\5(\1{}\5)\6*{})", tr_text_gamefinal(number, 1), career.reputations[Horseman::death],
                    number_text(quest_factor(career)))};
    // Fields 0 and 1 are used above, so the rivals' labels start at 2. Their order in the loop has
    // to match the order of the fields in the text row.
    int field = 2;
    for (Horseman rival : {Horseman::plague, Horseman::war, Horseman::hunger})
        paragraphs.push_back(tr_text_gamefinal(number, field++) +
                             styled(TextStyle::fiery, std::to_string(career.reputations[rival])));
    const int gain = points_from_death(career);
    paragraphs.push_back(score_line(gain) + styled(TextStyle::fiery, fmt::format("-{}", gain - points)));
    return paragraphs;
}

// What a page's last paragraph ends in.
std::string figure_of(int page, const Career& career) {
    const auto count = [](int times) { return styled(TextStyle::blue_wave, std::to_string(times)); };
    const auto total = [&](const auto& counts) {
        return count(std::accumulate(counts.begin(), counts.end(), 0));
    };
    // A page that has no figure falls to the default, whose empty string leaves its last paragraph
    // as it was.
    switch (page) {
        case review_page::calls: return total(career.calls);
        case review_page::catastrophes: return total(career.catastrophes);
        case review_page::crates: return count(career.crates);
        case review_page::hell_stages: return count(career.hell_stages);
        case review_page::marks: return styled(TextStyle::fiery, mark_letters(average_mark(career)));
        case review_page::rank: return styled(TextStyle::gold, rank_name(career.level));
        default: return {};
    }
}

Paragraphs paragraphs_of(ReviewPage page, const Career& career) {
    if (page.number == review_page::cover) return cover_paragraphs();
    if (page.number == review_page::horsemen) return horsemen_paragraphs(career, page.points);
    Paragraphs paragraphs = tr_text_gamefinal.row(page.number);
    // back() may not be called on an empty vector, so a page without text goes straight to its
    // score line.
    if (!paragraphs.empty()) paragraphs.back() += figure_of(page.number, career);
    paragraphs.push_back(score_line(page.points));
    return paragraphs;
}

// ---- The screen ----

// The page on show. A long one creeps upwards until its end can be read.
class gamefinal_text1 : public Instance {
public:
    static constexpr Kind id = "gamefinal_text1"_kind;

    void show(const Paragraphs& paragraphs) {
        // The creep in on_draw() moves `position` itself. Without this reset a new page would
        // begin as high up as the last one had crept.
        position = start;
        message_.clear();
        for (const std::string& text : paragraphs) message_.emplace_back(final_page_grid(), text);
    }

    void show_heading(const std::string& text) {
        position = {camera().centre().x, start.y};
        message_ = {Caption(final_page_grid().centred(), text)};
    }

    // Below the last line of the page, as it now stands.
    double foot() const {
        // Each paragraph takes its lines and one blank line, and the blank after the last one is
        // taken off again. Paragraphs of 3 and 1 lines come to 4 + 2 - 1 = 5 line heights. As the
        // sum starts from `position`, it follows the creep.
        double foot = position.y;
        for (const Caption& paragraph : message_)
            foot += (paragraph.lines() + 1) * paragraph.grid().line_height;
        return message_.empty() ? foot : foot - message_.back().grid().line_height;
    }

private:
    static constexpr double page_bottom = 1220;
    static constexpr double creep = 0.2;

    void on_create() override { depth = depths::plate; }

    void on_draw(Canvas& canvas) override {
        Vec2 at = position;
        for (Caption& paragraph : message_) {
            paragraph.draw(canvas, at);
            at.y += (paragraph.lines() + 1) * paragraph.grid().line_height;
        }
        // Here `at.y` includes the blank line after the last paragraph, so the page stops once
        // that gap too has cleared the bottom. The step is per draw, not per second: a page that
        // reaches 10 pixels too far needs about 50 draws.
        if (at.y > page_bottom) position.y -= creep;
    }

    std::vector<Caption> message_;
};

// The "backing board": the frame behind which the pages slide.
class gamefinal_podlozhka : public Instance {
public:
    static constexpr Kind id = "gamefinal_podlozhka"_kind;

private:
    void on_create() override {
        frame = 1;
        depth = depths::desk;
    }

    // The sprite is read from the board at each draw, so the frame changes along with it when
    // stamp_grade() swaps the sprite. This needs a board to exist in the room.
    void on_draw(Canvas& canvas) override { canvas.sprite(first<MenuBoard>()->sprite, position, look()); }
};

// The grade comes down like a rubber stamp.
class gamefinal_sticker : public Instance {
public:
    static constexpr Kind id = "gamefinal_sticker"_kind;

private:
    static constexpr double first_scale = 64;
    static constexpr double first_angle = 10;

    void on_create() override {
        sprite = "s_gamefinal_sticker"_sprite;
        depth = depths::text;
        alpha = 0;
    }

    void on_update() override {
        // Full opacity marks the stamp as landed. Returning here keeps the shake and the sound to
        // a single time.
        if (alpha == 1) return;
        const bool stamped = ramp(alpha, 1, 3 * dt());
        // Opacity drives the whole movement: at 0.5 the sticker is halfway from 64 to its normal
        // scale and tilted by 5 degrees. At 3 per second the fall lasts a third of a second.
        set_scale(std::lerp(first_scale, art_scale, alpha));
        angle = first_angle * (1 - alpha);
        if (!stamped) return;
        create<effect_screenshake2>();
        scrSoundPlay("sound_endgame_stamp"_sound);
    }
};

class opt_gamefinal : public MenuBoard {
public:
    static constexpr Kind id = "opt_gamefinal"_kind;

    opt_gamefinal() : MenuBoard("s_gamefinal_file"_sprite) {}

    // turn_page() starts the cool-down and on_update() runs it out, so a quick double press turns
    // one page and not two.
    bool takes_input() const override { return cool_down_ == 0; }

private:
    static constexpr Vec2 page_spot{560, 800};
    static constexpr Vec2 sticker_spot{1000, 1000};
    static constexpr Vec2 signoff_spot{448, 628};
    static constexpr double signoff_gap = 52; // from the signature's origin up to the top of its scrawl
    static constexpr double seconds_between_presses = 0.25;
    static constexpr int next_row = 11;
    static constexpr int last_row = 18;

    void on_create() override {
        MenuBoard::on_create();
        frame_clock().gamepause = Pause::running;
        create<gamefinal_podlozhka>(position);
        add_text(gamefinal_pagename, {640, 185}, grids::large.centred().wrapped_at(20),
                 tr_text_gamefinal(0, title_field));
        sheet_ = create<gamefinal_text1>(page_spot);
        // The list needs at least one page. The first goes to the sheet directly and not through
        // show(), so its points are not added to the score and no sound is played for it.
        sheet_->show(paragraphs_of(pages_.front(), career_));
        add_button(
            gamefinal_nextbutton, seats::right, tr_text_stageend,
            [this] { return graded() ? last_row : next_row; }, [this] { turn_page(); });
        // The counter prints `draw_score_pis_`, which on_update() moves towards the real score, so
        // the figures roll instead of jumping. Nothing but the display may use that value; the
        // grade is worked out from `score_pis_`.
        add_live_text(gamefinal_scorepis, {370, 720}, grids::large.centred().wrapped_at(15), [this] {
            return styled(TextStyle::plain, fmt::format("{:05}", whole(draw_score_pis_)));
        });
    }

    void on_room_start() override { scrMusicPlay(MusicMode::duck); }

    // The cover is signed and sealed across its foot, where its few lines leave room.
    void on_draw(Canvas& canvas) override {
        MenuBoard::on_draw(canvas);
        const Vec2 at = position + signoff_spot;
        if (turned_ == 0 && sheet_ && sheet_->foot() + signoff_gap <= at.y)
            canvas.sprite("s_gamefinal_signoff"_sprite, at, look());
    }

    void on_update() override {
        count_down(cool_down_);
        draw_score_pis_ = counted_towards(draw_score_pis_, score_pis_);
    }

    // `turned_` runs one past the last index, and that end value stands for the grade. With 8
    // pages, 7 is the last page and the next press makes it 8.
    bool graded() const { return turned_ == pages_.size(); }

    void turn_page() {
        cool_down_ = seconds_between_presses;
        if (graded()) {
            create<effect_screenwhite>();
            return go_to_room("creditsroom"_room);
        }
        ++turned_;
        // The index has already moved on, so graded() must be asked before `pages_` is read: at
        // the end value there is no page to fetch.
        graded() ? stamp_grade() : show(pages_[turned_]);
    }

    void show(ReviewPage page) {
        sheet_->show(paragraphs_of(page, career_));
        // The floor is applied after each page, so the order of the pages matters. Points of 100,
        // -300 and 50 end at 50, because the score stands at 0 before the last page.
        score_pis_ = std::max(score_pis_ + page.points, 0);
        // The horsemen page keeps the sound of a gain even when the rivals outweigh Death and its
        // net is negative.
        const bool loss = page.points < 0 && page.number != review_page::horsemen;
        scrSoundPlay(loss ? "sound_score_loss"_sound : "sound_score_gain"_sound);
    }

    void stamp_grade() {
        const Mark grade = final_grade(career_, score_pis_);
        sprite = "s_opt_gamefinal"_sprite;
        create<effect_screenwhite>();
        sheet_->show_heading(tr_text_gamefinal(0, grade_field));
        create<gamefinal_sticker>(sticker_spot).frame = number_of(grade);
        // Posts the achievement for a C and for each better grade up to the one reached: two
        // grades above C posts offsets 0, 1 and 2, and a grade below C posts none. The
        // achievements must therefore follow one another in the order of the marks.
        for (int above_c = 0; above_c <= number_of(grade) - number_of(Mark::c); ++above_c)
            post(offset(Achievement::gametoc, above_c));
        // Stored only once the grade is stamped. The results page reads it and from then on no
        // longer leads to the final stage.
        store(saves::gamefinal, true);
    }

    Career career_ = load_career();
    // Built from `career_`, which must stay declared above it, as members are initialised in the
    // order of their declaration.
    std::vector<ReviewPage> pages_ = review_of(career_);
    std::size_t turned_ = 0;
    Handle<gamefinal_text1> sheet_;
    int score_pis_ = 0;
    double draw_score_pis_ = 0; // what the counter shows of it
    double cool_down_ = 0;      // seconds
};

} // namespace

// 23 wide cells come to 874 pixels, which is within the 900 of the Latin lines.
TextGrid final_page_grid() {
    // As wide as the Latin lines of 30 cells of 30 pixels, in cells of 38 pixels: a sum such as
    // "死亡：  (500)*1.24" stays on its line.
    return grids::small.wrapped_at(wide_script() ? 23 : 30);
}

void register_game_final(Registry& registry) {
    registry.add<opt_gamefinal>(MenuBoard::id);
    registry.add<gamefinal_text1, gamefinal_podlozhka, gamefinal_sticker>();
    // These are the kinds that on_create() hands to add_text(), add_button() and add_live_text();
    // a further kind used there belongs in this list too.
    add_board_pieces(registry, {gamefinal_pagename, gamefinal_nextbutton, gamefinal_scorepis});
    registry.add_room("gamefinalroom"_room, {{opt_gamefinal::id, board_corner}});
}

} // namespace ossuvel
