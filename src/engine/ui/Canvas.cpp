/*
 * Fits the canvas to its camera's view, on being enabled and again each late frame, by scaling the
 * node and sizing its box.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawQueue.h"
#include "engine/graphics/Screen.h"

void Canvas::Describe(Schema<Canvas>& schema) {
    // After whatever zooms the camera.
    schema.Order(-ENGINE_ORDER).Field("order", &Canvas::order);
}

float Canvas::Density(Vec2 screenSize) {
    // The tighter axis decides: 1920 by 1440 gives min(1.5, 2) = 1.5, and so a canvas of 1280 by
    // 960.
    return std::min(screenSize.x / Screen::REFERENCE_SIZE.x, screenSize.y / Screen::REFERENCE_SIZE.y);
}

void Canvas::OnLoad() {
    camera = node->Parent()->GetInParents<Camera>();
    Require(camera, "must hang below a Camera");
    CoverView();
}

void Canvas::OnGather(DrawQueue& queue) {
    queue.FixOrder(order);
}

void Canvas::CoverView() {
    const float density = Density(Screen::size);
    node->SetLocalScale(camera->UnitsPerPixel() * density);
    SetSize(Screen::size / density);
}
