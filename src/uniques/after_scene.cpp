/*
 * Shows an Epilogue as a speaker that comes out of the fog, says its line once on creation and
 * then only fades in and animates. add_after_scene registers the factory that composes the scene
 * and hands it to the speaker, which owns it from then on.
 */
#include "uniques/after_scene.h"

#include "engine/registry.h"
#include "shell/prelude.h"

namespace ossuvel {
namespace {

class AfterScene : public Speaker {
public:
    explicit AfterScene(Epilogue epilogue) : epilogue_(std::move(epilogue)) {}

private:
    void on_create() override {
        depth = depths::client;
        s_race = epilogue_.voice;
        appear_in_fog();
        if (!epilogue_.line.empty()) say(epilogue_.line, epilogue_.bubble_height);
        if (epilogue_.sound) scrSoundPlay(epilogue_.sound);
    }

    void on_update() override {
        fade_in();
        seconds_ += dt();
    }

    void on_draw(Canvas& canvas) override {
        // One clock serves every layer: after 2 seconds a layer at 15 frames a second is 30 frames
        // on, while one at 0 stays on its own frame.
        for (const Epilogue::Layer& layer : epilogue_.layers)
            canvas.sprite(layer.sprite, position + layer.offset,
                          {.frame = layer.frame + layer.frames_per_second * seconds_,
                           .alpha = alpha,
                           .loop = layer.frames_per_second > 0});
    }

    Epilogue epilogue_;
    double seconds_ = 0;
};

} // namespace

void add_after_scene(Registry& registry, Kind kind, Epilogue (*compose)()) {
    registry.add_kind(kind, {}, [compose] { return std::make_unique<AfterScene>(compose()); });
}

} // namespace ossuvel
