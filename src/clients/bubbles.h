#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "clients/speaker.h"
#include "shell/caption.h"
#include "shell/voice.h"
#include "state/destination.h"

namespace ossuvel {

// What a speaker says at the desk; above three lines it reaches the hats and help icons of others.
TextGrid speech_grid();
inline constexpr int speech_lines = 3;

// Words that float over a speaker's head to a mumble in the voice of their race.
class Bubble : public Instance {
public:
    const std::string& text() const { return caption_.text(); }
    // Keeps the words off `row`, which must be seen: where the view leaves no room for them above it, they
    // stand at its left, in lines as long as the room there allows.
    void keep_clear_of(const Rect& row) { clear_of_ = row; }
    // Keeps the words off pieces of scenery that they would hide or be crossed by, such as a cabin's
    // ornament and the rope it hangs from, by moving them above each in turn or aside. Called every frame
    // that the scenery stands there.
    void keep_off(std::initializer_list<Rect> scenery) { kept_off_.insert(kept_off_.end(), scenery); }
    // Shades the words where they lie over `scenery`, such as the chain of a cage let down over the
    // speaker, which nothing can move them off. Called every frame that it hangs there.
    void shade_over(const Rect& scenery) { shaded_over_.push_back(scenery); }

protected:
    Bubble(Speaker& speaker, std::string_view line, int line_length);
    void on_create() override;

private:
    void on_update() override;
    void on_timer(int /*timer*/) override { destroy(); }
    void on_draw(Canvas& canvas) override;
    bool speaker_is_seen() const { return parent_ && parent_->alpha > 0; }
    Vec2 place_beside(const Rect& row);
    Vec2 clearing(const Rect& scenery, Vec2 at) const;

    Handle<Speaker> parent_;
    std::optional<Rect> clear_of_;
    std::vector<Rect> kept_off_;    // for this frame
    std::vector<Rect> shaded_over_; // for this frame
    bool beside_ =
        false; // once it has had to, for good, or its lines would change length from frame to frame
    Caption caption_;
    Voice voice_;
    int text_count_ = 4; // mumbles left
};

// What somebody says at the desk. There is only ever one.
class hero_dialog1 : public Bubble {
public:
    static constexpr Kind id = "hero_dialog1"_kind;

    hero_dialog1(Speaker& speaker, std::string_view line);

private:
    void on_create() override;
};

// The protest of a client who will not take a door.
class RefusalBubble : public Bubble {
public:
    static constexpr Kind no_heaven = "hero_dialog_noheaven"_kind;
    static constexpr Kind no_purgatory = "hero_dialog_nopurgatory"_kind;

    // Makes one, unless that door is being refused already.
    static void raise(Speaker& speaker, Destination door);

    RefusalBubble(Speaker& speaker, std::string_view line);
};

// The parent of all three kinds.
inline constexpr Kind opt_dialog_parent = "opt_dialog_parent"_kind;

} // namespace ossuvel
