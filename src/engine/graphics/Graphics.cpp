#include "engine/graphics/Graphics.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/World.h"

namespace {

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
        if (entry.scope.order) continue;
        Drawable& drawable = *entry.drawable;
        const bool isOnScreen = drawable.WorldBounds().Overlaps(view);
        if (std::exchange(drawable.isOnScreen, isOnScreen) == isOnScreen) continue;
        drawable.node->Notify(isOnScreen ? &Component::OnBecameVisible : &Component::OnBecameInvisible);
    }
}

void Graphics::Draw(DrawList& list, int scale) {
    list.Begin(static_cast<int>(Screen::size.x) * scale, static_cast<int>(Screen::size.y) * scale);
    const Camera* camera = Camera::Main();
    if (!camera) return;

    const Rect screen = list.pen.clip;
    const float pixelsPerUnit = static_cast<float>(scale) / camera->UnitsPerPixel();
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
        const bool hasRoom = pen.clip.Size().x > 0 && pen.clip.Size().y > 0 && pen.toScreen.Determinant() != 0;
        if (!hasRoom || pen.tint.a <= 0 || !pen.toScreen.Bounds(drawable.Bounds()).Overlaps(pen.clip)) continue;
        entry.isOverlay ? drawable.DrawOverlay(list) : drawable.Draw(list);
    }
}
