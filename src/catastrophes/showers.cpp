/*
 * Decides where and when a catastrophe's particles appear. A plan joins kinds to counts, paces and
 * spot functions; a spot function turns a particle's index into a random place measured from the
 * view's top left corner, and spawn() adds the camera's position at that moment. RunningShower
 * keeps to the pace over repeated updates, while throw_burst() lets its showers out in one call
 * and ignores it.
 */
#include "catastrophes/showers.h"

#include "catastrophes/particles.h"
#include "shell/prelude.h"

namespace ossuvel {
namespace {

constexpr ShowerPace stream{0, seconds_per_frame};
constexpr ShowerPace volleys{0.1, 0.1};
constexpr ShowerPace juggling{0, 0.2};

double width() {
    return camera().width();
}

double height() {
    return camera().height();
}

// Somewhere in the `spread` that begins at `from`.
double within(double from, double spread) {
    return from + rng().real(spread);
}

// Anywhere across the view, or in one of evenly spread columns.
double across() {
    return within(50, width() - 100);
}

// The random spread is a little narrower than the distance between columns, so neighbours stay
// apart: in a view 1100 wide, 10 columns begin 100 apart and spread over less than 91.
double column(int index, int columns) {
    const double span = width() - 100;
    return within(50 + index * span / columns, span / (columns + 1));
}

double cell(int index, int columns) {
    return 50 + index * width() / columns + rng().integer(whole(width() / (columns + 1)));
}

// An index of -1 is allowed and begins one column left of the view, which sky() and river() use to
// cover the edge.
double from_edge(int index, int columns) {
    return within(index * width() / columns, width() / (columns + 1));
}

// Here the spread is wider than the distance, so neighbours can overlap: in a view 1100 wide,
// stacks begin 200 apart and spread over 250.
double stack(int index) {
    const double span = width() - 100;
    return within(100 + index * span / 5, span / 4);
}

double far_to_either_side() {
    const double out = 100 + rng().integer(600);
    return rng().one_in(2) ? width() + out : -out;
}

// A shower holds its spot as a plain function pointer, which carries no captured values, so the
// numbers that differ between plans are template arguments.
template <int top, int spread>
Vec2 band(int) {
    return {across(), within(top, spread)};
}

template <int top, int spread>
Vec2 row(int index) {
    return {column(index, 10), within(top, spread)};
}

template <int left, int top>
Vec2 upwind(int) {
    return {within(left, width() - 200), within(top, 600)};
}

template <int top, int spread>
Vec2 offstage(int) {
    return {far_to_either_side(), within(top, spread)};
}

// Each index has its own radius and only the angle is random: 21 particles of ring<25> lie 100 to
// 600 from the view's centre.
template <int step>
Vec2 ring(int index) {
    return camera().size() * 0.5 + polar(100 + step * index, rng().real(360));
}

Vec2 left_wing(int) {
    return {-rng().real(200), within(200, 400)};
}

Vec2 right_wing(int) {
    return {within(width(), 200), within(200, 400)};
}

Vec2 left_wing_and_apron(int) {
    return {within(-200, 500), within(200, 400)};
}

Vec2 footlights(int) {
    return {across(), within(height() - 50, 100)};
}

Vec2 footlight_row(int index) {
    return {column(index, 10), within(height() - 50, 100)};
}

// The remainder gives the column and the quotient the row: index 7 lands in column 2 of row 1,
// between 250 and 350 down. Rows are 150 apart but 100 deep, so they stay separate.
Vec2 grid(int index) {
    return {cell(index % 5, 5), within(100 + 150 * (index / 5), 100)};
}

Vec2 two_rows(int index) {
    return {cell(index % 4, 4), within(100 + 300 * (index / 4), 300)};
}

Vec2 two_stacks(int index) {
    return {stack(index / 2), within(index % 2 ? 250 : -50, 200)};
}

Vec2 one_stack(int index) {
    return {stack(index), within(100, 200)};
}

Vec2 either_entrance(int) {
    return {rng().one_in(2) ? -rng().real(100) : within(width(), 100), within(100, 100)};
}

Vec2 both_entrances(int index) {
    return index == 0 ? Vec2{-rng().real(100), within(100, 100)}
                      : Vec2{within(width(), 100), within(200, 100)};
}

Vec2 ground(int index) {
    return {from_edge(index, 9), height() - 80};
}

Vec2 sky(int index) {
    return {from_edge(index - 1, 3), 160.0 + rng().integer(40)};
}

Vec2 river(int index) {
    return {from_edge(index - 1, 11), height() - 140};
}

Vec2 ebbing_river(int index) {
    return {column(index, 5), height() - 140};
}

enum class Half { left, right };

// The right half mirrors the left. Insets run from 50 to 650, so in a view narrower than 1300 the
// two camps overlap in the middle.
double in_half(Half half) {
    const double inset = within(50, 600);
    return half == Half::left ? inset : width() - inset;
}

template <Half half>
Vec2 camp(int) {
    return {in_half(half), within(50, 500)};
}

template <Half half>
Vec2 ranks(int index) {
    return {in_half(half), within(50 + 50 * index, 40)};
}

Shower top_row(Kind kind) {
    return {kind, 10, row<50, 200>};
}

Shower two_rows_of(Kind kind) {
    return {kind, 8, two_rows};
}

void spawn(const Shower& shower, int index, double rate) {
    create_particle(shower.kind, camera().top_left() + shower.spot(index), rate);
}

void spawn_all(const std::vector<Shower>& showers, double rate) {
    for (const Shower& shower : showers)
        for (int index = 0; index < shower.count; ++index) spawn(shower, index, rate);
}

} // namespace

// At rate 1 the lingering particles get their full four seconds, while the default burst rate of 3
// ends the others after about 1.3.
void ParticlePlan::throw_burst() const {
    spawn_all(lingering, 1);
    spawn_all(burst, burst_rate);
}

// With no time between particles, the loop lets the whole shower out in one update. A positive gap
// stops it after one particle, so a late update does not catch up on those it missed.
void RunningShower::update() {
    if (!count_down(wait_)) return;
    while (spawned_ < shower_.count && wait_ <= 0) {
        spawn(shower_, spawned_++, 1);
        wait_ = shower_.pace.between;
    }
}

namespace plans {

ParticlePlan falling(Kind kind) {
    return {{{kind, 30, band<50, 200>, stream}}, {top_row(kind)}};
}

ParticlePlan raining(Kind kind) {
    return {{{kind, 30, band<-200, 600>, stream}}, {{kind, 10, row<-50, 300>}}, 2};
}

ParticlePlan snowing(Kind kind) {
    return {{{kind, 50, band<-100, 200>, stream}}, {top_row(kind)}};
}

ParticlePlan served(Kind kind) {
    return {{{kind, 14, band<0, 300>, stream}}, {top_row(kind)}};
}

ParticlePlan stacked(Kind kind) {
    return {{{kind, 10, two_stacks}}, {{kind, 4, one_stack}}};
}

ParticlePlan lobbed(Kind kind) {
    return {{{kind, 30, left_wing, volleys}}, {{kind, 10, left_wing_and_apron}}};
}

ParticlePlan crossfire(Kind kind) {
    return {{{kind, 30, left_wing, volleys}, {kind, 30, right_wing, volleys}},
            {{kind, 5, left_wing}, {kind, 5, right_wing}}};
}

ParticlePlan tossed(Kind kind) {
    return {{{kind, 30, footlights, juggling}}, {{kind, 10, footlight_row}}};
}

ParticlePlan parading(Kind kind) {
    return {{{kind, 30, upwind<-300, 50>, stream}}, {two_rows_of(kind)}};
}

ParticlePlan wafting(Kind kind) {
    return {{{kind, 15, upwind<-100, 100>, stream}}, {two_rows_of(kind)}};
}

ParticlePlan sweeping(Kind kind) {
    return {{{kind, 10, offstage<100, 400>, stream}}, {{kind, 5, offstage<300, 200>}}};
}

ParticlePlan arrayed(Kind kind) {
    return {{{kind, 25, grid}}, {two_rows_of(kind)}};
}

ParticlePlan circling(Kind kind) {
    return {{{kind, 21, ring<25>}}, {{kind, 6, ring<50>}}, 2};
}

ParticlePlan visited(Kind lights, Kind visitor) {
    ParticlePlan plan = arrayed(lights);
    plan.intro.push_back({visitor, 1, either_entrance});
    return plan;
}

ParticlePlan visited_from_both_sides(Kind lights, Kind visitor) {
    ParticlePlan plan = arrayed(lights);
    plan.intro.push_back({visitor, 2, both_entrances});
    return plan;
}

ParticlePlan falling_on_footing(Kind falling, Kind footing) {
    return {{{falling, 20, band<-100, 300>, stream}, {footing, 11, ground}}, {top_row(falling)}};
}

// The clouds return as lingering particles at rate 1, so they outlast the waves, which burst at 3.
ParticlePlan sky_and_river(Kind cloud, Kind wave) {
    return {.intro = {{cloud, 5, sky}, {wave, 13, river}},
            .burst = {{wave, 5, ebbing_river}},
            .lingering = {{cloud, 5, sky}}};
}

ParticlePlan opposed(Kind from_left, Kind from_right) {
    return {{{from_left, 20, camp<Half::left>, stream}, {from_right, 20, camp<Half::right>, stream}},
            {{from_left, 10, ranks<Half::left>}, {from_right, 10, ranks<Half::right>}}};
}

} // namespace plans

} // namespace ossuvel
