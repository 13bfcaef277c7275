#pragma once

#include <optional>

#include "engine/scene/Component.h"

class Camera;

/// The camera rig. Its node follows the hero inside the level's bounds; the cameras are its children, and shake by
/// their own offset. A size is half the view's height, in world units.
class CameraShake : public Component {
public:
    static inline Ref<CameraShake> Instance;

    static void Describe(Schema<CameraShake>& schema);

    void Shake(float power, float seconds);
    bool isShaking() const { return shakeTimer > 0; }

    void RegisterBound(float levelLeft, float levelRight, float levelTop, float levelBottom);
    /// Back to the origin and the default size, for a new level.
    void Restore();
    /// Eases toward a point by the fraction `speed`. Only x is kept inside the bounds.
    void Follow(Vec2 pos, float speed);
    void MoveToPoint(Vec2 pos);
    /// Eases toward a point inside the bounds, or jumps there during a zoom.
    void MoveToValidPoint(Vec2 pos);
    void Move(Vec2 delta);

    // A zoom stops at the level's edges, and cancels the one before it.
    void Zoom(float size);
    /// Faster than `Zoom`, and notes `pos` in `zoomPos` when it is done.
    void ZoomIn(Vec2 pos, float size);
    void ZoomOut();
    float GetCurrentSize() const;

    Node& GetTransfrom() const { return *node; }
    void SetActiveSecondCamera(bool active);

    float shakeTimer = 0;
    float shakePower = 0;
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float ratio = 1;
    float defaultSize = 5;
    /// While set, the view frames a hero who stands at this height, however high he jumps: what fights on the floor
    /// stays clear of the controls.
    std::optional<float> heldFloor;
    Vec2 zoomPos;
    bool isZoomIn = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    float DefaultSizeFor(float narrowestTablet) const;
    void FitToScreen();
    void SetSize(float size);
    /// The largest size at which the view is no wider than the level.
    float WidestSize() const { return (right - left) / (2 * ratio); }
    Vec2 InsideBounds(Vec2 pos) const;
    Routine DoZoom(float target, float easing, Vec2 pos);
    Routine DoZoomOut();

    std::vector<Ref<Camera>> cams;
    Vec2 defaultPos;
    /// The width that the default view shows.
    float sceneWidth = 5;
};
