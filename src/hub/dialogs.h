#pragma once

#include "engine/instance.h"
#include "shell/typewriter.h"
#include "shell/voice.h"
#include "state/horsemen.h"

namespace ossuvel {

class Registry;

void register_hub_dialogs(Registry& registry);

// A horseman's words along the top of the picture. There is at most one at a time.
class HubDialog : public Instance {
public:
    static constexpr Kind id = "apoc_dialog_parent"_kind;

    HubDialog(Horseman speaker, std::vector<std::string> pages);

    Horseman speaker() const { return speaker_; }
    virtual bool waits_for_answer() const { return false; }

    // Where a quest's two buttons stand.
    static Vec2 yes_place();
    static Vec2 no_place();

protected:
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    virtual void on_read() { destroy(); }

    Typewriter text_;

private:
    Horseman speaker_;
    Voice voice_;
};

void greet_reaper();
void make_small_talk(Horseman horseman);
void bring_up_quest(Horseman horseman);
// Death will not let the Reaper go before his quest is answered.
void refuse_leave();

bool quest_is_on_screen();

} // namespace ossuvel
