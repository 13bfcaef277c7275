/*
 * Moves, zooms and shakes the view. Movement acts on the rig's node, while a shake shifts the
 * cameras under it, so the two add up without disturbing each other. RegisterBound has to supply
 * the level's edges before movement or zoom can be limited by them. Zooms are routines and each
 * new one stops the last; shakes run in OnFrame and go on through a zoom.
 */
#include "framework/camera/CameraShake.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"

namespace {

// An upright tablet gets a fixed size. The band of shapes that count as one is wider at the start of a level.
constexpr float TABLET_SIZE = 6.31f;
constexpr float WIDEST_TABLET = 0.77f;
constexpr float NARROWEST_TABLET_AT_START = 0.73f;
constexpr float NARROWEST_TABLET_IN_LEVEL = 0.65f;

constexpr float HIGHEST_BOTTOM = -5;
constexpr float SLOW_ZOOM = 0.03f;
constexpr float FAST_ZOOM = 0.05f;
constexpr float ZOOM_MARGIN = 0.05f;
constexpr float EDGE_MARGIN = 0.02f;

}  // namespace

void CameraShake::Describe(Schema<CameraShake>& schema) {
    schema.Required("cams", &CameraShake::cams).Field("sceneWidth", &CameraShake::sceneWidth);
    schema.Operation("Shake", &CameraShake::Shake)
        .Operation("Zoom", &CameraShake::Zoom)
        .Operation("ZoomOut", &CameraShake::ZoomOut)
        .Operation("SetActiveSecondCamera", &CameraShake::SetActiveSecondCamera);
}

void CameraShake::OnCreate() {
    Instance = this;
    node->SetSmoothed(true);
    // Where the cameras return to after a shake.
    defaultPos = cams.front()->node->LocalPosition();
    ratio = Screen::Aspect();
    cams.front()->size = defaultSize = DefaultSizeFor(NARROWEST_TABLET_AT_START);
}

float CameraShake::DefaultSizeFor(float narrowestTablet) const {
    // Otherwise the size follows from the width to show: a sceneWidth of 5 at a ratio of 0.5 gives
    // size 5, a view 10 high and 5 wide.
    return ratio >= narrowestTablet && ratio <= WIDEST_TABLET ? TABLET_SIZE : sceneWidth / ratio / 2;
}

void CameraShake::Restore() {
    // A zoom still running would overwrite the size set below.
    StopAllRoutines();
    node->SetPosition({});
    heldFloor.reset();
    ratio = Screen::Aspect();
    SetSize(defaultSize = DefaultSizeFor(NARROWEST_TABLET_IN_LEVEL));
}

/// A window can change its shape in mid-level. The zoom is kept.
void CameraShake::FitToScreen() {
    // Taken before defaultSize changes: a size of 3 with a default of 6 is a zoom of 0.5, and half
    // the new default is set.
    const float zoom = GetCurrentSize() / defaultSize;
    ratio = Screen::Aspect();
    defaultSize = DefaultSizeFor(NARROWEST_TABLET_IN_LEVEL);
    SetSize(defaultSize * zoom);
}

void CameraShake::OnFrame() {
    if (ratio != Screen::Aspect()) FitToScreen();
    // With time stopped a shake would never run out, and would carry the view away.
    if (shakeTimer >= 0 && Time::Delta() > 0) {
        // One offset for all the cameras keeps their pictures aligned.
        const Vec2 offset = CosmeticRandom().InUnitCircle() * shakePower;
        for (Camera* camera : cams) camera->node->Translate(offset);
        shakeTimer -= Time::Delta();
    }
    // Waits until the timer is below 0, then halves the distance to the resting place each frame:
    // 0.08, 0.04, 0.02.
    if (shakeTimer < 0 && cams.front()->node->LocalPosition().x != 0) {
        for (Camera* camera : cams)
            camera->node->SetLocalPosition(Lerp(camera->node->LocalPosition(), defaultPos, 0.5f));
    }
}

void CameraShake::Shake(float power, float seconds) {
    shakePower = power;
    shakeTimer = seconds;
}

void CameraShake::RegisterBound(float levelLeft, float levelRight, float levelTop, float levelBottom) {
    left = levelLeft;
    right = levelRight;
    top = levelTop;
    // A level bottom of -3 becomes -5, while -8 stays.
    bottom = std::min(levelBottom, HIGHEST_BOTTOM);
}

Vec2 CameraShake::InsideBounds(Vec2 pos) const {
    const float size = GetCurrentSize();
    // Without the cap, a view wider than the level would make the left limit pass the right one.
    // With it, both meet in the middle of the level and x is held there.
    const float halfWidth = std::min(size, WidestSize()) * ratio;
    return {Clamp(pos.x, left + halfWidth, right - halfWidth), Clamp(pos.y, bottom + size, top - size)};
}

void CameraShake::Follow(Vec2 pos, float speed) {
    const float halfWidth = GetCurrentSize() * ratio;
    pos.x = Clamp(pos.x, left + halfWidth, right - halfWidth);
    node->SetLocalPosition(Lerp(node->LocalPosition(), pos, speed));
}

void CameraShake::MoveToPoint(Vec2 pos) {
    node->SetPosition(InsideBounds(pos));
}

void CameraShake::MoveToValidPoint(Vec2 pos) {
    node->SetPosition(Lerp(node->Position(), InsideBounds(pos), isZoomIn ? 1 : 0.2f));
}

void CameraShake::Move(Vec2 delta) {
    // A delta of 50 aims 1 unit away and moves 0.23 of it in this call.
    node->SetPosition(Lerp(node->Position(), InsideBounds(node->Position() + delta / 50), 0.23f));
}

void CameraShake::Zoom(float size) {
    StopAllRoutines();
    // DoZoom stores the point it is given, so handing it zoomPos leaves the noted point as it was.
    Start(DoZoom(size, SLOW_ZOOM, zoomPos));
}

void CameraShake::ZoomIn(Vec2 pos, float size) {
    StopAllRoutines();
    Start(DoZoom(size, FAST_ZOOM, pos));
}

void CameraShake::ZoomOut() {
    StopAllRoutines();
    Start(DoZoomOut());
}

Routine CameraShake::DoZoom(float target, float easing, Vec2 pos) {
    const auto spansWidth = [this] { return 2 * GetCurrentSize() * ratio >= right - left - EDGE_MARGIN; };
    const auto spansHeight = [this] { return 2 * GetCurrentSize() >= top - bottom - EDGE_MARGIN; };

    isZoomIn = true;
    // Easing only ever covers a share of the gap, so the loop has to end at a margin.
    while (std::abs(GetCurrentSize() - target) > ZOOM_MARGIN) {
        SetSize(Lerp(GetCurrentSize(), target, easing));
        if (spansWidth() || spansHeight()) break;
        co_await NextStep();
    }
    zoomPos = pos;
    isZoomIn = false;
    // The last step may have passed an edge, so the size is trimmed. In a level 10 wide and 16
    // high, at a ratio of 0.5, the width allows 10 and the height 8, so 8 is the most.
    const float size = std::min(GetCurrentSize(), WidestSize());
    SetSize(spansHeight() ? std::min(size, (top - bottom) / 2) : size);
}

Routine CameraShake::DoZoomOut() {
    while (std::abs(GetCurrentSize() - defaultSize) > ZOOM_MARGIN) {
        // Takes 5 percent of the gap a step, from 7 to 6.9 when the default is 5, and stops within
        // 0.05 of it.
        SetSize(Lerp(GetCurrentSize(), defaultSize, FAST_ZOOM));
        co_await NextStep();
    }
}

float CameraShake::GetCurrentSize() const {
    // The first camera speaks for all, since SetSize gives them the same size.
    return cams.front()->size;
}

void CameraShake::SetSize(float size) {
    // Before RegisterBound the widest size is 0, and a zoom that ends then keeps the size it has.
    if (size <= 0) return;
    for (Camera* camera : cams) camera->size = size;
}

void CameraShake::SetActiveSecondCamera(bool active) {
    // A rig with one camera ignores the call.
    if (cams.size() > 1) cams[1]->node->SetActive(active);
}
