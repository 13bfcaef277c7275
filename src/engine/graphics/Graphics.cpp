/*
 * Finds out which drawables are in view and fills the draw lists. UpdateVisibility and Draw each
 * gather the world anew into the same queue, and neither does so without a main camera.
 * UpdateVisibility compares bounds with the view and notifies nodes of changes. Draw also sorts
 * the entries, sets up the pen for each and picks the list that it goes to.
 */
#include "engine/graphics/Graphics.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/World.h"

namespace {

/// How far beyond the screen `nearby` reaches, as a share of the screen's size. What lies there takes many frames to
/// come in, so it is listed only every few.
constexpr float NEARBY_SHARE = 0.25f;
constexpr int FRAMES_BETWEEN_NEARBY = 8;

Rect WholePixels(const Rect& rect) {
    return {{std::round(rect.min.x), std::round(rect.min.y)}, {std::round(rect.max.x), std::round(rect.max.y)}};
}

}  // namespace

void Graphics::UpdateVisibility() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Rect view = camera->View();
    queue.Gather(World::Get().Root());
    for (const DrawQueue::Entry& entry : queue.Entries()) {
        // What a canvas has given a fixed order gets no visibility messages.
        if (entry.scope.order) continue;
        Drawable& drawable = *entry.drawable;
        const bool isOnScreen = drawable.WorldBounds().Overlaps(view);
        // Stores the new state and goes on only if it differs from the old one.
        if (std::exchange(drawable.isOnScreen, isOnScreen) == isOnScreen) continue;
        drawable.node->Notify(isOnScreen ? &Component::OnBecameVisible : &Component::OnBecameInvisible);
    }
}

void Graphics::Draw(DrawList& list, int scale, DrawList* nearby) {
    list.Begin(static_cast<int>(Screen::size.x) * scale, static_cast<int>(Screen::size.y) * scale);
    if (nearby) nearby->Begin(list.Width(), list.Height());
    // The count starts at 0, so frames 0, 8, 16 and so on fill `nearby`. It was begun above in any
    // case, which leaves it empty in the others.
    if (framesDrawn++ % FRAMES_BETWEEN_NEARBY != 0) nearby = nullptr;
    const Camera* camera = Camera::Main();
    if (!camera) return;

    const Rect screen = list.pen.clip;
    const Rect aroundScreen = screen.Grown(NEARBY_SHARE * std::max(screen.Size().x, screen.Size().y));
    const float pixelsPerUnit = static_cast<float>(scale) / camera->UnitsPerPixel();
    // The world's y points up and the screen's down, hence `DOWN`. The eye lands on the centre of
    // the screen.
    const Affine viewToScreen{RIGHT * pixelsPerUnit, DOWN * pixelsPerUnit, screen.Centre()};
    const Vec2 eye = camera->node->Position();
    const Vec2 eyeOffset = camera->node->DrawOffset();
    const Affine worldToScreen = viewToScreen * Affine{RIGHT, UP, -eye - eyeOffset};

    queue.Gather(World::Get().Root());
    queue.Sort();
    for (const DrawQueue::Entry& entry : queue.Entries()) {
        Drawable& drawable = *entry.drawable;
        // The differences come first, so that what hangs on the camera does not tremble with rounding as it moves.
        Affine space = drawable.Space();
        const Vec2 offset = drawable.IsInWorldSpace() ? Vec2{} : drawable.node->DrawOffset();
        space.origin = (space.origin - eye) + (offset - eyeOffset);

        DrawList::Pen& pen = list.pen;
        pen.toScreen = viewToScreen * space;
        pen.tint = drawable.color.WithAlpha(drawable.color.a * entry.scope.opacity);
        pen.blend = drawable.blend;
        pen.clip = entry.scope.clip ? WholePixels(worldToScreen.Bounds(*entry.scope.clip)).Within(screen) : screen;
        // A determinant of 0 means that the drawable is flattened to a line or a point, as with a
        // scale of 0.
        const bool hasRoom = pen.clip.Size().x > 0 && pen.clip.Size().y > 0 && pen.toScreen.Determinant() != 0;
        if (!hasRoom || pen.tint.a <= 0) continue;
        const Rect bounds = pen.toScreen.Bounds(drawable.Bounds());
        DrawList* target = bounds.Overlaps(pen.clip) ? &list : nullptr;
        // What a mask cuts is not listed in `nearby`.
        if (!target && nearby && !entry.scope.clip && bounds.Overlaps(aroundScreen)) {
            nearby->pen = pen;
            nearby->pen.clip = aroundScreen;
            target = nearby;
        }
        if (target) entry.isOverlay ? drawable.DrawOverlay(*target) : drawable.Draw(*target);
    }
}
