/*
 * Turns SDL's events into calls on `Input`. The place of a finger or the mouse becomes shares of
 * the window and then a point on `Screen`, while a key is looked up by scancode and dropped if it
 * has no `KeyCode`. Nothing is remembered from one event to the next, and kinds of event without a
 * case are ignored.
 */
#include "platform/window/InputEvents.h"

#include <SDL.h>

#include <optional>

#include "engine/graphics/Screen.h"
#include "engine/ui/input/Input.h"

namespace {

/// Keys go by their place, so that the ones for moving lie together on any layout.
std::optional<KeyCode> KeyOf(SDL_Scancode key) {
    // Counts on the digits of `KeyCode` following one another from `Digit0`.
    auto digit = [](int value) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + value); };
    // SDL lists the digit keys as 1 to 9 and then 0, so the remainder brings the last one round:
    // key 1 gives (0 + 1) % 10 = 1, key 0 gives (9 + 1) % 10 = 0.
    if (key >= SDL_SCANCODE_1 && key <= SDL_SCANCODE_0) return digit((key - SDL_SCANCODE_1 + 1) % 10);
    // The keypad has the same order, in a range of its own.
    if (key >= SDL_SCANCODE_KP_1 && key <= SDL_SCANCODE_KP_0) return digit((key - SDL_SCANCODE_KP_1 + 1) % 10);
    switch (key) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return KeyCode::Back;
        case SDL_SCANCODE_LEFT: return KeyCode::Left;
        case SDL_SCANCODE_RIGHT: return KeyCode::Right;
        case SDL_SCANCODE_UP: return KeyCode::Up;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return KeyCode::Enter;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_A: return KeyCode::A;
        case SDL_SCANCODE_D: return KeyCode::D;
        case SDL_SCANCODE_H: return KeyCode::H;
        case SDL_SCANCODE_J: return KeyCode::J;
        case SDL_SCANCODE_P: return KeyCode::P;
        case SDL_SCANCODE_R: return KeyCode::R;
        case SDL_SCANCODE_W: return KeyCode::W;
        case SDL_SCANCODE_X: return KeyCode::X;
        case SDL_SCANCODE_Z: return KeyCode::Z;
        default: return std::nullopt;
    }
}

/// From shares of the window, counted from its top left.
Vec2 ScreenPoint(float x, float y) {
    // SDL counts y downwards and `Screen` upwards: a touch at (0.25, 0.25) lands at (0.25, 0.75)
    // of the screen's size.
    return Vec2{x, 1 - y} * Screen::size;
}

}  // namespace

void FeedInput(const SDL_Event& event, Vec2 windowSize, Input& input) {
    // Takes whatever has an x and a y in points, be it a motion, a button or an `SDL_Point`.
    // Neither side of `windowSize` may be 0.
    auto mouse = [&](const auto& at) {
        return ScreenPoint(static_cast<float>(at.x) / windowSize.x, static_cast<float>(at.y) / windowSize.y);
    };
    // Only names the union's member; its fields are read in the finger cases alone. They are
    // shares of the window already, so they skip the division.
    const SDL_TouchFingerEvent& touch = event.tfinger;
    switch (event.type) {
        case SDL_FINGERDOWN: return input.FingerDown(touch.fingerId, ScreenPoint(touch.x, touch.y));
        case SDL_FINGERMOTION: return input.FingerMove(touch.fingerId, ScreenPoint(touch.x, touch.y));
        case SDL_FINGERUP: return input.FingerUp(touch.fingerId, ScreenPoint(touch.x, touch.y));
        // Passed on with or without a button held.
        case SDL_MOUSEMOTION: return input.FingerMove(Input::MOUSE, mouse(event.motion));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.FingerDown(Input::MOUSE, mouse(event.button));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.FingerUp(Input::MOUSE, mouse(event.button));
            return;
        case SDL_MOUSEWHEEL:
            return input.TurnWheel(mouse(SDL_Point{event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY);
        case SDL_KEYDOWN:
            // A held key sends repeats, which are dropped so that one press makes one `KeyDown`.
            if (const auto key = KeyOf(event.key.keysym.scancode); key && !event.key.repeat) input.KeyDown(*key);
            return;
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.scancode)) input.KeyUp(*key);
            return;
    }
}
