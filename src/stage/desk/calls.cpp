/*
 * Runs three desk phones: one asks whether a described person belongs behind a door, one reads out
 * an introduction, and one types a prank line. reaper_phone draws its two destinations and writes
 * its pages when created, then offers yes and no once the text is complete. Either a button or the
 * countdown ends in answer(), which hangs up and then rewards or punishes. When the receiver is
 * down, on_hung_up() decides whether the desk is finished with.
 */
#include "stage/desk/calls.h"

#include "clients/desk.h"
#include "shell/achievements.h"
#include "shell/prelude.h"
#include "shell/texts.h"
#include "stage/desk/call_description.h"
#include "stage/doors.h"
#include "stage/popups.h"
#include "stage/tally.h"
#include "state/fate_cards.h"
#include "state/horsemen.h"
#include "state/onstage.h"
#include "state/saves.h"
#include "state/settings.h"
#include "state/stage_state.h"
#include "state/stagebonus.h"

namespace ossuvel {
namespace {

constexpr double slowed_clock = 0.2;
constexpr double prank_typing = 0.06; // seconds a character
constexpr int first_purgatory_call_stage = 15;
constexpr int reputation_per_call = 5;
constexpr int highest_rewarded_reputation = 5000;

// The fields and rows of tr_text_reapercall that frame a description.
enum CallField { greeting = 1, excuse, question };
// The ordinary greetings fill rows 0 to 8 of the same column, so the lead-in follows right after
// them.
constexpr int lead_in_row = 9;
// Two wordings for each door, in the order hell, heaven, purgatory: asking about heaven with
// wording 1 reads row 5.
constexpr PerDestination<int> first_question_row{2, 4, 0};

// Rows of tr_text_tutorial.
constexpr int introduction_row = 0;
constexpr int first_case_row = 1;

// Has a side effect: the first call marks the encounter as mastered, so the tutorial's case opens
// one call and later ones get a random greeting and excuse. Having merely met the field office
// does not count as mastered.
std::string first_page() {
    if (load(saves::firstreapercall) != Encounter::mastered) {
        store(saves::firstreapercall, Encounter::mastered);
        return tr_text_tutorial(first_case_row, 0) + " " + tr_text_tutorial(first_case_row, 1) + " ";
    }
    const int hello = rng().integer(call_greetings - 1);
    return opening_page(hello, rng().integer(call_excuses - 1));
}

// Each sign card, penalty or bonus shifts the count by one, so the sum lies between -2 and 2;
// describe_person() clamps the roll it is added to.
int extra_decoys() {
    return active(Penalty::more_signs) + active(Card::more_signs) - active(Bonus::fewer_signs) -
           active(Card::fewer_signs);
}

} // namespace

std::string opening_page(int greeting_row, int excuse_row) {
    return tr_text_reapercall(greeting_row, greeting) + " " + tr_text_reapercall(excuse_row, excuse) + " ";
}

// Chinese ends each line with its own full stop; the space after it only marks where a line may break.
std::string_view line_end() {
    return settings().lang == Language::zh ? "。 " : ". ";
}

std::string description_page(const CallDescription& person, Destination asked, int wording) {
    std::string page = tr_text_reapercall(lead_in_row, greeting);
    for (const std::string& line : person.lines) page += line + styled(TextStyle::plain, line_end());
    return page + tr_text_reapercall(first_question_row[asked] + wording, question);
}

reaper_phone::reaper_phone() : DeskPhone(slowed_clock) {}

void reaper_phone::on_create() {
    DeskPhone::on_create();
    sprite = "s_reaper_phone"_sprite;
    // Before stage 15 nobody described belongs in purgatory, yet the caller may still ask about
    // it, and then the right answer is no. Both destinations must be drawn before describe() reads
    // them.
    reaper_phone_wherego = current_stage() >= first_purgatory_call_stage
                               ? rng().pick(every<Destination>)
                               : rng().pick({Destination::hell, Destination::heaven});
    reaper_phone_whereask = rng().pick(every<Destination>);
    text_.set(first_page());
    text_.add_page(describe());
}

std::string reaper_phone::describe() {
    const CallDescription person =
        describe_person(reaper_phone_wherego, current_stage(), extra_decoys(), rng());
    // Kept from the start because both outcomes show it: reward() as praise, punish() as the
    // error.
    p_fail_text = explanation(person.reason);
    return description_page(person, reaper_phone_whereask, rng().integer(1));
}

DeskPhone::Choice reaper_phone::right_answer() const {
    return reaper_phone_whereask == reaper_phone_wherego ? Choice::first : Choice::second;
}

std::optional<double> reaper_phone::seconds_left() const {
    if (!asking_ || !active(Card::timed_calls)) return std::nullopt;
    return answer_seconds_;
}

void reaper_phone::on_update() {
    // The countdown stands still while the game is paused or the stage has ended. Testing
    // hanging_up() keeps a call already answered from being answered again when time runs out.
    const bool timed = seconds_left() && !hanging_up() && !frame_clock().paused() && !stage_state().stage_end;
    // Silence counts as a wrong answer, even if the right one would have been no.
    if (timed && count_down(answer_seconds_)) answer(false);
    DeskPhone::on_update();
}

void reaper_phone::on_talk(Canvas& canvas) {
    if (!text_.complete()) return DeskPhone::on_talk(canvas);
    asking_ = true;
    // The slowed rate covers only the reading; from the complete question on, the stage's timer
    // factor is back at 1.
    stage_state().stagetimerK = 1;
    const auto choice = offer_choice(canvas, "s_voteyes"_sprite, "s_voteno"_sprite);
    if (choice) answer(*choice == right_answer());
}

void reaper_phone::answer(bool right) {
    put_down_receiver();
    // Hanging up comes before the outcome, for a timeout as for a button.
    hang_up();
    right ? reward() : punish();
}

void reaper_phone::reward() const {
    if (active(Card::paying_calls)) {
        // The quota moves for the door where the person belongs, which is also the one asked about
        // only if the answer was yes.
        advance_quota(reaper_phone_wherego);
        ++onstage().onstage_clients;
    }
    post(Achievement::callhelp);
    count_up(Statistic::stat_callhelp_count);
    add(saves::reapercall1count(career_period(current_stage())));
    ++onstage().onstage_b2skulls;
    // The limit is inclusive: a reputation of exactly 5000 still earns 5, while 5001 earns
    // nothing. It is read from horsemen_rep(), but the points go to the stage's own tally.
    if (!in_fate_stage() && horsemen_rep().rep[Horseman::death] <= highest_rewarded_reputation)
        onstage().onstage_death() += reputation_per_call;
    show_praise(p_fail_text);
}

// It is the door asked about that suffers, and even a shielded mistake costs the perfect mark.
void reaper_phone::punish() const {
    const Destination door = reaper_phone_whereask;
    show_error(p_fail_text);
    onstage().onstage_markaplus = false;
    // The mistake is charged before drop_cabin_if_broken() looks at the door, since the charge may
    // be what breaks it.
    show_blow(door, charge_mistake(door));
    flash_door(door);
    drop_cabin_if_broken(door);
}

// A broken door either ends the stage or brings the repairman, whose ride calls the next client.
void reaper_phone::on_hung_up() {
    if (stage_state().all_doors_stand() && !repairman_waits()) finish_with_desk();
}

reaper_phone_first::reaper_phone_first() : DeskPhone(slowed_clock) {}

void reaper_phone_first::on_create() {
    DeskPhone::on_create();
    sprite = "s_reaper_phone"_sprite;
    text_.set_pages(tr_text_tutorial.row(introduction_row));
}

void reaper_phone_first::on_read_out() {
    // Only met, not mastered, so that first_page() still opens the next call with the tutorial's
    // case.
    store(saves::firstreapercall, Encounter::met);
    stage_state().stagetimerK = 1;
    hang_up();
}

// Leaves the clock factor at 1, so the stage does not slow down for this call. At 0.06 seconds a
// character, a line of 50 takes three seconds.
pranker_phone::pranker_phone() : DeskPhone(1, prank_typing) {}

void pranker_phone::on_create() {
    DeskPhone::on_create();
    sprite = "s_pranker_phone"_sprite;
    text_.set(tr_text_prankercall(rng().integer(tr_text_prankercall.height() - 1)));
}

void pranker_phone::on_talk(Canvas& /*canvas*/) {
    // Replaces the base class's handling, so a press during typing is simply ignored and only a
    // fully typed line can be turned.
    if (paging_pressed() && !text_.typing()) text_.advance();
}

} // namespace ossuvel
