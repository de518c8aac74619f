#pragma once

#include "engine/instance.h"

namespace ossuvel {

class Registry;

void register_hub_scenery(Registry& registry);

// The horsemen's pedestals.
class apoc_postaments : public Instance {
public:
    static constexpr Kind id = "apoc_postaments"_kind;

    // War's own trembles for a third of a second.
    void shake() { warshake_ = 1; }
    Vec2 tremor() const { return tremor_; }

private:
    void on_create() override;
    void on_draw(Canvas& canvas) override;

    double warshake_ = 0;
    Vec2 tremor_;
};

} // namespace ossuvel
