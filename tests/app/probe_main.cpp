#include "engine/engine.h"
#include "engine/view.h"
#include "platform/desktop.h"

namespace ossuvel {
namespace {

// Fills the window with grey, or with red once A has been pressed, and marks the last click in white.
// Escape ends the program.
class probe : public Instance {
public:
    static constexpr Kind id = "probe"_kind;

private:
    void on_create() override {
        window().size = {640, 480};
        window().centre_request = true;
        tint = colors::grey;
    }
    void on_key_press(Key key) override {
        if (key == key_of('A')) tint = colors::red;
        if (key == Key::escape) window().quit_request = true;
    }
    void on_press_anywhere() override { position = input().pointer; }
    void on_draw(Canvas& canvas) override {
        canvas.rectangle(camera(), tint);
        canvas.rectangle(Rect::around(position, {4, 4}), colors::white);
    }
};

} // namespace
} // namespace ossuvel

int main() {
    using namespace ossuvel;
    static constexpr Room room = "probe_room"_room;
    Registry registry;
    registry.add<probe>();
    registry.add_room(room, {{probe::id}});
    return run_on_desktop({.registry = registry, .start = [](Engine& engine) { engine.start(room); }});
}
