/*
 * Settles a template's open choices for one client: its fate becomes a single door, its kind a
 * body sprite. hero_parent asks for both while it is being created.
 */
#include "clients/client_template.h"

#include "state/stages.h"

namespace ossuvel {

Destination choose_destination(Fate fate, int stage, Random& random) {
    using enum Destination;
    const bool three_doors = stage >= first_purgatory_stage;
    switch (fate) {
        case Fate::hell: return hell;
        case Fate::heaven: return heaven;
        case Fate::hell_or_heaven: return random.pick({hell, heaven});
        case Fate::hell_or_purgatory: return three_doors ? random.pick({hell, purgatory}) : hell;
        case Fate::heaven_or_purgatory:
            if (three_doors) return random.pick({heaven, purgatory});
            break;
        case Fate::any:
            if (three_doors) return random.pick(every<Destination>);
            break;
    }
    // Only `any` and `heaven_or_purgatory` get here, while purgatory is shut. Stage 1 gives heaven
    // without a draw; on later stages hell is as likely as heaven for both fates.
    return stage == 1 ? heaven : random.pick({hell, heaven});
}

Destination ClientTemplate::destination_on(int stage, Random& random) const {
    return choose_destination(early_fate && stage < first_purgatory_stage ? *early_fate : fate, stage,
                              random);
}

Sprite ClientTemplate::body_of(Kind kind) const {
    return body ? body : Sprite::named(std::string("s_").append(kind.name()));
}

} // namespace ossuvel
