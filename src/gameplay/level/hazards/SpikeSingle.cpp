#include "gameplay/level/hazards/SpikeSingle.h"

#include "engine/content/Schema.h"

namespace {

constexpr float DELAY_UNIT = 0.2f;
constexpr float REACH = 0.5f;
constexpr float BOTTOM = -0.499f;
constexpr float HALF_CYCLE = 0.9f;
constexpr float REST_TIME = 1.5f;
/// Takes the phase out of the bottom, so that one rest is not followed by another.
constexpr float REST_SKIP = Radians(4);

}  // namespace

void SpikeSingle::Describe(Schema<SpikeSingle>& schema) {
    schema.Field("delay", &SpikeSingle::delay);
}

void SpikeSingle::OnCreate() {
    timer = delay * DELAY_UNIT;
    pos = node->LocalPosition();
    node->SetSmoothed(true);
}

void SpikeSingle::OnStep() {
    if (timer > 0) {
        timer -= Time::STEP;
        return;
    }
    node->SetLocalPosition(pos);
    pos.y = std::sin(a) * REACH;
    a += Time::STEP * PI / HALF_CYCLE;
    if (pos.y > BOTTOM) return;
    timer = REST_TIME;
    a += REST_SKIP - 2 * PI;
}
