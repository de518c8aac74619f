// An alderman who offers skulls for a ride to heaven, more after each refusal, but only if nobody searches
// him.

#include <fmt/core.h>

#include "shell/text_layout.h"
#include "uniques/prelude.h"

namespace ossuvel {
namespace {

constexpr int offer_row = 1089;
constexpr int first_sulk_row = 1091;
constexpr int thanks_row = 1093;

// Opens at 1 skull and rises by 2 a refusal: 7 after three, and 13 from the sixth on.
constexpr int bribe_after(int refusals) {
    constexpr int highest = 13;
    return std::min(1 + 2 * refusals, highest);
}

class Briber : public StoryClient {
    using StoryClient::StoryClient;

    std::string opening_line(const Wardrobe& /*wardrobe*/) override {
        return fmt::format("{} {}.", tr_text_herospeech(offer_row),
                           styled(TextStyle::white_wave, std::to_string(uq_coin_)));
    }

    void on_late_update() override {
        if (notices_touch()) say(tr_text_herospeech(first_sulk_row + rng().integer(1)));
    }

    // Hell and purgatory count as refusals and raise the stored count, from which his next offer
    // is worked out. Heaven after a search neither pays nor counts, so the offer stays where it
    // was.
    void conclude(Destination sent_to) override {
        if (sent_to != Destination::heaven) {
            if (add(saves::uniq_count(story::briber)) == bribes_offered) post(Achievement::questuniq2);
        } else if (!touched()) {
            pay();
        }
    }

    // The epilogue is owed only here, which is why its text can be a plain thank-you without
    // looking at how the story ended.
    void pay() const {
        onstage().onstage_b2skulls += uq_coin_;
        store(saves::uniq_done(story::briber), Ending::good);
        post(Achievement::questuniq2);
        owe_epilogue("uniq2");
    }

    // Read once, when he is constructed. The sum he names is therefore the sum that pay() hands
    // over.
    int uq_coin_ = bribe_after(load(saves::uniq_count(story::briber))); // the skulls on offer
};

constexpr ClientRow rows[] = {
    {"hero_uniq2", story_client.bound_for(Fate::hell_or_purgatory).speaking_at(200), behaving_as<Briber>},
};

} // namespace

void register_briber(Registry& registry) {
    add_clients(registry, rows);
    add_after_scene(registry, "hero_uniq2_after"_kind, [] {
        return Epilogue{{{"s_hero_uniq2"_sprite}}, tr_text_herospeech(thanks_row)};
    });
}

} // namespace ossuvel
