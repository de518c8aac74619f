// The sixth room: the ten best fate days.

#include "home/leaderboard.h"

#include "engine/registry.h"
#include "engine/utf8.h"
#include "home/home_room.h"
#include "shell/prelude.h"
#include "shell/store_services.h"

namespace ossuvel {
namespace {

constexpr int row_count = 10;
constexpr Font font24;
constexpr double rank_middle = 190, name_left = 250, score_right = 1090;

class reaper_room6_board : public Instance {
public:
    static constexpr Kind id = "reaper_room6_board"_kind;

private:
    void on_create() override { store_services().request_top_scores(fate_leaderboard, row_count); }

    void on_update() override {
        if (auto answer = store_services().take_top_scores()) entries_ = std::move(*answer);
    }

    void on_draw(Canvas& canvas) override {
        for (int row = 0; row < row_count; ++row) {
            if (row < std::ssize(entries_) && entries_[row].score > 0) {
                const LeaderboardEntry& entry = entries_[row];
                draw_rank(canvas, entry.rank, line_of(row), {.font = font24});
                draw_holder(canvas, board_name(entry.name), std::to_string(entry.score), line_of(row),
                            {.font = font24});
            } else {
                draw_free_place(canvas, row);
            }
        }
    }

    Vec2 line_of(int row) const { return position + Vec2(0, 320 + 36 * row); }

    static void draw_rank(Canvas& canvas, int rank, Vec2 line, TextLook look) {
        look.align = Align::centre;
        canvas.text(std::to_string(rank), line + Vec2{rank_middle, 0}, look);
    }

    static void draw_holder(Canvas& canvas, std::string_view name, std::string_view score, Vec2 line,
                            TextLook look) {
        canvas.text(name, line + Vec2{name_left, 0}, look);
        look.align = Align::right;
        canvas.text(score, line + Vec2{score_right, 0}, look);
    }

    // A place that nobody holds yet: the empty sockets in which its plates will be screwed, framed in its
    // medal's metal or in pewter. Its number stands on the board as a taken place's does, only dimmer. Its
    // marks are cut into the middle of each socket's floor, as closely set as the letters of a word, and in
    // the long socket of the name on a line ruled along it, as an engraver rules a blank that waits for a
    // name.
    void draw_free_place(Canvas& canvas, int row) const {
        constexpr double board_middle = 642;
        constexpr int medals = 3;
        struct Socket {
            double left, right; // from the board's middle, in art pixels, as the sprite draws them
            std::string_view marks;
            bool ruled;
        };
        constexpr std::array<Socket, 2> sockets{{{-101, 80, "??????", true}, {85, 121, "???", false}}};
        constexpr std::array<Color, medals + 1> metals{{
            {196, 138, 34},
            {142, 155, 176},
            {196, 116, 64},
            {110, 120, 144},
        }};
        const int frame = std::min(row, medals);
        const Color metal = metals[frame];
        const Vec2 line = line_of(row);
        canvas.sprite("s_reaper_room6_free_place"_sprite, line + Vec2{board_middle, 0}, {.frame = frame});
        draw_rank(canvas, row + 1, line, {.font = font24, .colors = Color{170, 164, 190}, .alpha = 0.8});
        for (const Socket& socket : sockets) {
            const double left = line.x + board_middle + socket.left * art_scale;
            const double right = line.x + board_middle + socket.right * art_scale;
            const double middle = (left + right) / 2;
            draw_cut(canvas, socket.marks, {middle, line.y}, metal);
            if (!socket.ruled) continue;
            // An art pixel high, through the middle of the socket, with a gap round the marks; it stops short
            // of the hole for the plate's screw at the socket's right end.
            constexpr double gap = 3 * art_scale, margin = 5 * art_scale, screw = 2 * art_scale;
            const double half = text_width(decode_utf8(socket.marks), font24) / 2;
            const double y = line.y + 4 * art_scale - 2;
            for (const auto& [from, to] : {std::pair{left + margin, middle - half - gap},
                                           {middle + half + gap, right - margin - screw}}) {
                draw_cut(canvas, Rect{from, y, to, y + 2}, metal);
            }
        }
    }

    // The metal seen through a cut whose upper edge is in shadow.
    static constexpr Color cut_shadow{10, 10, 26};
    static constexpr double cut_shadow_height = 2;

    static void draw_cut(Canvas& canvas, std::string_view marks, Vec2 top_middle, Color metal) {
        TextLook look{.font = font24, .colors = cut_shadow, .alpha = 0.9, .align = Align::centre};
        canvas.text(marks, top_middle - Vec2{0, cut_shadow_height}, look);
        look.colors = metal;
        look.alpha = 0.5;
        canvas.text(marks, top_middle, look);
    }

    static void draw_cut(Canvas& canvas, Rect floor, Color metal) {
        canvas.rectangle(floor.moved({0, -cut_shadow_height}), cut_shadow, 0.9);
        canvas.rectangle(floor, metal, 0.45);
    }

    std::vector<LeaderboardEntry> entries_;
};

class opt_reaper_room6 : public HomeRoom {
public:
    static constexpr Kind id = "opt_reaper_room6"_kind;

private:
    void furnish() override { create<reaper_room6_board>(position); }
};

} // namespace

std::string board_name(std::string_view name) {
    constexpr double narrowest = 100;
    constexpr int longest = 20;

    std::u32string without_blanks = decode_utf8(name);
    std::erase(without_blanks, U' ');
    if (text_width(without_blanks, font24) < narrowest) return "Unknown Reaper";

    int characters = 0;
    const auto is_cut_off = [&](char byte) { return (byte & 0xc0) != 0x80 && ++characters > longest; };
    return {name.begin(), std::ranges::find_if(name, is_cut_off)};
}

void register_leaderboard(Registry& registry) {
    registry.add<opt_reaper_room6, reaper_room6_board>();
    registry.add_room("reaper_room6"_room, {{opt_reaper_room6::id, HomeRoom::place}});
}

} // namespace ossuvel
