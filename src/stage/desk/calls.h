#pragma once

#include "stage/desk/call_description.h"
#include "stage/desk/countdown.h"
#include "stage/desk/phone.h"

namespace ossuvel {

// How an ordinary call opens: one of the greetings, then one of the excuses.
inline constexpr int call_greetings = 9;
inline constexpr int call_excuses = 11;
std::string opening_page(int greeting_row, int excuse_row);
// The page that describes a person and asks whether they belong behind the door `asked`, in one of two
// wordings.
std::string description_page(const CallDescription& person, Destination asked, int wording);

// The caller describes a person and asks whether they belong behind one door: yes or no.
class reaper_phone : public DeskPhone, public DeskCountdown {
public:
    static constexpr Kind id = "reaper_phone"_kind;

    reaper_phone();

    // The question stands complete and waits for its answer.
    bool asking() const { return asking_; }
    // The first button is yes.
    Choice right_answer() const;
    std::optional<double> seconds_left() const override;

    Destination reaper_phone_wherego{};  // where the person belongs
    Destination reaper_phone_whereask{}; // where the caller would send them

private:
    void on_create() override;
    void on_update() override;
    void on_talk(Canvas& canvas) override;
    void on_hung_up() override;

    std::string describe();
    void answer(bool right);
    void reward() const;
    void punish() const;

    bool asking_ = false;
    double answer_seconds_ = 6; // runs only under the card that times calls
};

// The field office introduces itself.
class reaper_phone_first : public DeskPhone {
public:
    static constexpr Kind id = "reaper_phone_first"_kind;

    reaper_phone_first();

private:
    void on_create() override;
    void on_read_out() override;
};

// One slow line that cannot be skipped.
class pranker_phone : public DeskPhone {
public:
    static constexpr Kind id = "pranker_phone"_kind;

    pranker_phone();

private:
    void on_create() override;
    void on_talk(Canvas& canvas) override;
};

} // namespace ossuvel
