// Text tables whose rows are empty or whose files are gone: each screen that reads them reports the fault
// and plays on, as with any missing content.

#include "fate/going_home.h"
#include "platform/disk_storage.h"
#include "platform/folders.h"
#include "stage/stage_fixture.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

using enum Destination;

// What the shipped data lacks.
struct Lack {
    std::string_view files;          // the tables whose names begin with this: a file or a whole folder
    std::vector<int> emptied_rows{}; // none: the files are gone
};

// The shipped data, with the lack.
class DataWithout : public Storage {
public:
    explicit DataWithout(Lack lack) : lack_(std::move(lack)) {}

    std::optional<std::string> read(std::string_view name) const override {
        if (!name.starts_with(lack_.files)) return shipped_.read(name);
        if (lack_.emptied_rows.empty()) return std::nullopt;
        const std::optional<std::string> table = shipped_.read(name);
        if (!table) return table;
        std::string emptied;
        std::string_view rest = *table;
        for (int row = 0; !rest.empty(); ++row) {
            const auto end = std::min(rest.find('\n'), rest.size());
            if (std::ranges::find(lack_.emptied_rows, row) == lack_.emptied_rows.end())
                emptied += rest.substr(0, end);
            emptied += '\n';
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        return emptied;
    }
    bool exists(std::string_view name) const override { return read(name).has_value(); }
    bool write(std::string_view, std::string_view) override { return false; }
    bool remove(std::string_view) override { return false; }
    std::vector<std::string> list() const override { return shipped_.list(); }

private:
    DiskStorage shipped_{find_data_folder()};
    Lack lack_;
};

class Shift;
using Scene = void (Shift::*)();

struct TextCase {
    std::string_view name;
    Lack lack;
    Scene scene;
};

// Built before the game, which reads its data from the first frame.
struct WithData {
    explicit WithData(const Lack& lack) : data(lack) {}
    DataWithout data;
};

class Shift : private WithData, public QuietStage, public testing::WithParamInterface<TextCase> {
public:
    Shift() : WithData(GetParam().lack), QuietStage({.data = &data}) { allow_faults(); }

    // Fate calls when the quotas are met; working on brings the next client.
    void keep_working() {
        open(fate_stage);
        fate_state().fc = fate_state().fc_max;
        judge_right(hell);
        autoplay([] { return exists<fate_phone_stageend>() && first<fate_phone_stageend>()->asking(); },
                 3000);
        click(DeskPhone::button_box(fate_phone_stageend::work_on).centre());
        until([] { return client_at_desk(); }, 300);
        judge_right(hell);
        client_for(heaven);
    }

    // Death's briefing, the first phone call, the verdicts' pop-ups, a prank and the results.
    void play_a_day() {
        stage(8);
        autoplay("stageendroom", 60'000);
        autoplay("stageselectroom", 60'000);
    }
};

TEST_P(Shift, ReportsTheMissingTextAndGoesOn) {
    (this->*GetParam().scene)();
    EXPECT_FALSE(faults().empty());
}

const TextCase cases[] = {
    {"FateCheersWithoutLines", {"DLC/ENG/dlc_tr_text_common_ENG", {0, 1}}, &Shift::keep_working},
    {"FateCallsWithoutHerTexts", {"DLC/ENG/"}, &Shift::keep_working},
    {"ADayWithoutTexts", {"ENG/"}, &Shift::play_a_day},
};

INSTANTIATE_TEST_SUITE_P(MissingTexts, Shift, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ossuvel
