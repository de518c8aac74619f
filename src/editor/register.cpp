#include "editor/register.h"

#include "editor/constructor.h"
#include "engine/registry.h"
#include "shell/screen.h"

namespace ossuvel {
namespace {

// The controller of an empty room, for trying things out.
class opt_TESTroom : public Instance {
public:
    static constexpr Kind id = "opt_TESTroom"_kind;

private:
    void on_create() override { scrScreenConfig(); }
};

} // namespace

void register_editor(Registry& registry) {
    registry.add<opt_constructor, opt_TESTroom>();
    registry.add_room(editor_room, {{opt_constructor::id, {820, 900}}});
    registry.add_room("TESTroom"_room, {{opt_TESTroom::id, reference_camera.top_left()}});
}

} // namespace ossuvel
