/*
 * Greys a range of depths by setting a shader at the back of the picture and resetting it at a
 * nearer depth. Each bracket is a pair of instances, made and destroyed together, that share one
 * row of the rules table. The row's function decides anew each frame where the grey ends, or that
 * there is none.
 */
#include "shell/grey_brackets.h"

#include <algorithm>
#include <array>

#include "engine/registry.h"
#include "shell/prelude.h"
#include "state/platform_flags.h"

namespace ossuvel {
namespace {

// Where a bracket closes in this frame; nowhere while it greys nothing.
using EndDepth = std::optional<double>;

EndDepth behind_briefing() {
    return depths::briefing_grey_end;
}

EndDepth behind_horsemen() {
    // Talk is asked about first, as its grey reaches further forward: to -900, so speech at -400
    // turns grey too, while text at -950 keeps its colour.
    if (exists("apoc_dialog_parent"_kind)) return depths::talk_grey_end;
    for (Kind kind : {"apoc_death"_kind, "apoc_war"_kind, "apoc_plague"_kind, "apoc_hunger"_kind})
        if (const auto* horseman = first<QuestGiver>(kind); horseman && horseman->has_open_quest())
            return depths::hub_grey_end;
    return std::nullopt;
}

EndDepth behind_fate() {
    return exists("fateroom_fatetalk1"_kind) ? EndDepth(depths::talk_grey_end) : std::nullopt;
}

struct BracketRule {
    Kind start;
    Kind end;
    Shader shader;
    EndDepth (*end_depth)();
};

// In the order of GreyBracket.
constexpr auto rules = std::to_array<BracketRule>({
    {"o_shader_bw_start"_kind, "o_shader_bw_end"_kind, Shader::sh_blackwhite, behind_briefing},
    {"o_shader_bw2_start"_kind, "o_shader_bw2_end"_kind, Shader::sh_blackwhite2, behind_horsemen},
    {"o_shader_bw3_start"_kind, "o_shader_bw3_end"_kind, Shader::sh_blackwhite, behind_briefing},
    {"o_shader_bw4_start"_kind, "o_shader_bw4_end"_kind, Shader::sh_blackwhite2, behind_fate},
});

class BracketStart : public Instance {
public:
    explicit BracketStart(const BracketRule& rule) : rule_(rule) { depth = depths::grey_start; }

private:
    void on_draw(Canvas& canvas) override {
        if (platform_flags().shaderYES && rule_.end_depth()) canvas.set_shader(rule_.shader);
    }

    // Refers to a row of the constant table, which outlives every instance.
    const BracketRule& rule_;
};

class BracketEnd : public Instance {
public:
    explicit BracketEnd(const BracketRule& rule) : rule_(rule) {}

private:
    void on_create() override { take_place(); }
    // Placed again after the updates, since a dialogue or quest may have begun or ended in them.
    void on_late_update() override { take_place(); }
    void on_draw(Canvas& canvas) override { canvas.set_shader(Shader::none); }

    // An idle bracket closes right after it has opened.
    void take_place() { depth = rule_.end_depth().value_or(depths::grey_start - 1); }

    const BracketRule& rule_;
};

const BracketRule& rule_of(GreyBracket bracket) {
    // The enum's number is the row, so the two must stay in step.
    return rules[number_of(bracket)];
}

} // namespace

void open_bracket(GreyBracket bracket) {
    create(rule_of(bracket).start);
    create(rule_of(bracket).end);
}

void close_bracket(GreyBracket bracket) {
    destroy_all(rule_of(bracket).start);
    destroy_all(rule_of(bracket).end);
}

bool is_open(GreyBracket bracket) {
    // The start stands for the pair.
    return exists(rule_of(bracket).start);
}

void register_grey_brackets(Registry& registry) {
    registry.add_rows<BracketStart>(rules, &BracketRule::start);
    registry.add_rows<BracketEnd>(rules, &BracketRule::end);
}

} // namespace ossuvel
