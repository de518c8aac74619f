// A murderer whose lawyer rings ahead of each of his three hearings, to say which door the court has ordered.

#include "stage/desk/phone.h"
#include "state/hero_pools.h"
#include "uniques/prelude.h"

namespace ossuvel {
namespace {

// The index is the hearing, counted from 0, and each row constant below is the start of a run in
// the same order. The runs lie back to back: 1247 to 1249, 1250 to 1252, 1253 to 1255, then the
// mistrial. A fourth order would therefore read into the next run.
constexpr std::array court_orders{Destination::heaven, Destination::purgatory, Destination::hell};
constexpr int hearings = court_orders.size();

// Each is the first of a row for every hearing.
constexpr int first_call_row = 1247;
constexpr int first_plea_row = 1250;
constexpr int first_report_row = 1253;
constexpr int mistrial_row = 1256;

int hearings_passed() {
    return load(saves::uniq_count(story::convict));
}

// After the third hearing the saved count is 3, past the end of court_orders, so it is held at 2.
int present_hearing() {
    return std::min(hearings_passed(), hearings - 1);
}

class hero_uniq17_phone : public DeskPhone {
public:
    static constexpr Kind id = "hero_uniq17_phone"_kind;

    hero_uniq17_phone() : DeskPhone(1) {}

private:
    void on_create() override {
        DeskPhone::on_create();
        sprite = "s_hero_uniq17_phone"_sprite;
        voice_ = Voice{"sound_voice_lawyer"_sound};
        text_.set(tr_text_herospeech(first_call_row + present_hearing()));
    }

    void on_talk(Canvas& /*canvas*/) override {
        const bool by_key = std::ranges::any_of(every<Binding>, [](Binding key) { return pressed(key); });
        if (paging_pressed() || by_key) text_.advance();
    }

    void on_hung_up() override {
        // Phone and convict both work out the hearing from the saved count, which changes only in
        // conclude(), so the call and the plea belong to the same hearing.
        hero_pools().enqueue("hero_uniq17"_kind, 0);
        DeskPhone::on_hung_up();
    }
};

class Convict : public StoryClient {
    using StoryClient::StoryClient;

    std::string opening_line(const Wardrobe& /*wardrobe*/) override {
        return tr_text_herospeech(first_plea_row + present_hearing());
    }

    void conclude(Destination sent_to) override {
        const int hearing = present_hearing();
        owe_epilogue("uniq17");
        // A wrong door closes the story at once and leaves the count alone.
        if (sent_to != court_orders[hearing]) return store(saves::uniq_done(story::convict), Ending::bad);

        const SaveBatch batch;
        store(saves::uniq_count(story::convict), hearing + 1);
        // With a count of 1, purgatory is the right door: the count becomes 2 and the story stays
        // open. Only the third obeyed order gets past this line.
        if (hearing + 1 < hearings) return;
        store(saves::uniq_done(story::convict), Ending::good);
        post(Achievement::questuniq17);
    }
};

Epilogue epilogue() {
    const bool mistrial = load(saves::uniq_done(story::convict)) == Ending::bad;
    // conclude() has already raised the count, so a first hearing passed reads 1 and gives row
    // 1253, and a third gives 1255. The lower bound keeps a count of 0 from pointing before the
    // run.
    const int last_hearing = std::clamp(hearings_passed(), 1, hearings) - 1;
    return {{{"s_hero_uniq17"_sprite}},
            tr_text_herospeech(mistrial ? mistrial_row : first_report_row + last_hearing)};
}

constexpr ClientRow rows[] = {{"hero_uniq17", story_killer.from(std::nullopt), behaving_as<Convict>}};

} // namespace

void register_convict(Registry& registry) {
    add_clients(registry, rows);
    registry.add<hero_uniq17_phone>();
    add_after_scene(registry, "hero_uniq17_after"_kind, epilogue);
}

} // namespace ossuvel
