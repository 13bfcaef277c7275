#include "framework/panels/SafeAreaHandler.h"

#include "engine/core/Log.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"

void SafeAreaHandler::OnLoad() {
    Require(node->Get<Box>(), "needs a Box");
}

void SafeAreaHandler::OnStart() {
    rect = Screen::safeArea;
    Log::Info("SAFE AREA: ({}, {}) ", rect.Size().x, rect.Size().y);
    // Doubled to cover both sides: a left inset of 88 pixels at a density of 2 gives -88, or 44 a
    // side.
    node->Get<Box>()->SetSize({-2 * rect.min.x / Canvas::Density(Screen::size), 0});
}
