/*
 * Keeps the enabled cameras in a list held by Graphics, and derives the view from the screen:
 * `size` fixes its height, and its width follows the screen's shape.
 */
#include "engine/graphics/Camera.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Screen.h"

void Camera::Describe(Schema<Camera>& schema) {
    schema.Order(ENGINE_ORDER - 1).Field("size", &Camera::size);
}

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Graphics::Get().cameras;
    return cameras.empty() ? nullptr : cameras.front();
}

Rect Camera::View() const {
    return Rect::Around(node->Position(), Screen::size * UnitsPerPixel());
}

float Camera::UnitsPerPixel() const {
    // With a size of 5 and a screen 1000 pixels high, a pixel covers 0.01 units.
    return 2 * size / Screen::size.y;
}

void Camera::OnEnable() {
    Graphics::Get().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Graphics::Get().cameras, this);
}
