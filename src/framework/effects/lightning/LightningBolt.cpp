/*
 * Draws one bolt as several jagged lines over a straight glow. `Init` must run first, since the
 * other two methods use the glow line it makes. `Activate` then enables the renderers, and
 * `DrawLightning` replaces their points at each call.
 */
#include "framework/effects/lightning/LightningBolt.h"

#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/graphics/lines/LineRenderer.h"

namespace {

constexpr int SHORT_BOLT_VERTICES = 4;
constexpr float JAG = 0.1f;
constexpr Color GLOW{0.5647f, 0.58823f, 1};

Ref<LineRenderer> MakeDisabledLine(const Template& source, Node& parent) {
    const Ref<LineRenderer> line = source.Instantiate(parent).Get<LineRenderer>();
    // The renderer is off while its node is on, so `Activate` only has to enable the renderer.
    line->SetEnabled(false);
    line->node->SetActive(true);
    return line;
}

}  // namespace

void LightningBolt::Init(int lineRendererCount, const Template& line, const Template& glow, Node& parent) {
    for (int i = 0; i < lineRendererCount; ++i) lineRenderer.push_back(MakeDisabledLine(line, parent));
    lightRenderer = MakeDisabledLine(glow, parent);
    IsActive = false;
}

void LightningBolt::Activate() {
    for (LineRenderer* line : lineRenderer) line->SetEnabled(true);
    lightRenderer->SetEnabled(true);
    IsActive = true;
}

void LightningBolt::DrawLightning(Vec2 source, Vec2 target) {
    RandomStream& random = CosmeticRandom();
    const float distance = Distance(source, target);
    // Vertices in a line, both ends included: a distance of 1 with segments of 0.3 gives 3 + 2 =
    // 5. A bolt no longer than one segment gets 4.
    const int count = distance > SegmentLength ? static_cast<int>(distance / SegmentLength) + 2 : SHORT_BOLT_VERTICES;
    for (LineRenderer* line : lineRenderer) {
        line->points.assign(1, source);
        // Only the inner vertices are jagged. The ends stay exact, so that neighbouring links of a
        // chain meet.
        for (int i = 1; i < count - 1; ++i) {
            const Vec2 jag{random.Range(-JAG, JAG), random.Range(-JAG, JAG)};
            line->points.push_back(Lerp(source, target, static_cast<float>(i) / static_cast<float>(count)) + jag);
        }
        line->points.push_back(target);
    }
    lightRenderer->points = {source, target};
    lightRenderer->color = GLOW.WithAlpha(random.Range(0.2f, 1.0f));
}
