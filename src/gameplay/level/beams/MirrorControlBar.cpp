/*
 * Turns the bar's place on its track into the mirror's angle, step by step while the bar is
 * visible. The ends are read once, on creation.
 */
#include "gameplay/level/beams/MirrorControlBar.h"

#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "gameplay/level/beams/RotateMirror.h"

void MirrorControlBar::Describe(Schema<MirrorControlBar>& schema) {
    schema.Required("barRB", &MirrorControlBar::barRB)
        .Field("mirror", &MirrorControlBar::mirror)
        .Required("left", &MirrorControlBar::left)
        .Required("right", &MirrorControlBar::right);
}

void MirrorControlBar::OnLoad() {
    if (mirror) rotateMirror = mirror->GetInChildren<RotateMirror>();
    Require(rotateMirror != nullptr, R"(it needs "mirror", a mirror to turn)");
    // Keeps the divisor in `OnStep` above 0.
    Require(left->Position().x < right->Position().x, "the track's left end must be left of its right end");
}

void MirrorControlBar::OnCreate() {
    min = left->Position().x;
    max = right->Position().x;
}

void MirrorControlBar::OnStep() {
    if (!isActive) return;
    const Vec2 position = barRB->Position();
    const float x = Clamp(position.x, min, max);
    if (x != position.x) {
        barRB->node->SetPosition({x, position.y});
        // Without this, its speed would carry the bar past the end again.
        barRB->Halt();
    }
    // With ends at 2 and 6, a bar at 5 gives 0.75, or 135 degrees.
    rotateMirror->Rotate((x - min) / (max - min));
}
