/*
 * Opens the window, picks a painter for it and runs the game's loop. Each round empties the event
 * queue, measures the window, runs the frames that are due, paints one picture and sleeps until
 * the next frame. In the background the loop waits for events instead and runs no frames. The
 * measured size in points serves the mouse, the one in pixels serves `Screen`.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/input/Input.h"
#include "platform/drawing/Svg.h"
#include "platform/window/CardPainter.h"
#include "platform/window/FramePacer.h"
#include "platform/window/InputEvents.h"
#include "platform/window/SoftwarePainter.h"

namespace {

constexpr int SMALLEST_WIDTH = 320;
constexpr int SMALLEST_HEIGHT = 180;
constexpr int ICON_SIDE = 128;

/// The part of a full-screen window that the system's bars leave free, as shares of it from the bottom left.
Rect SafeShare(SDL_Window* window) {
    SDL_Rect whole, usable;
    const int display = SDL_GetWindowDisplayIndex(window);
    // A window that is not full-screen, or a display that cannot be measured, counts as wholly
    // free.
    if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) || SDL_GetDisplayBounds(display, &whole) != 0 ||
        SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        return {{0, 0}, {1, 1}};
    }
    // Turns y round, as the display counts it from the top and the result from the bottom.
    auto share = [&](int x, int y) {
        return Vec2{static_cast<float>(x - whole.x) / static_cast<float>(whole.w),
                    1 - static_cast<float>(y - whole.y) / static_cast<float>(whole.h)};
    };
    // With a bar of 50 along the top of a 1000 by 500 display, the usable part starts at y = 50
    // and is 450 high, which gives (0, 0) to (1, 0.9).
    return {share(usable.x, usable.y + usable.h), share(usable.x + usable.w, usable.y)};
}

}  // namespace

Window::Video::Video() {
    // Otherwise a touch would come a second time as a mouse event, and `FeedInput` would report
    // two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to choose, SDL would fall back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error("There is no display to open a window on.");
    // Keys are read by scancode, so SDL need not compose text from them.
    SDL_StopTextInput();
}

Window::Video::~Video() {
    // `video` is the first member of `Window`, so this runs last, once the painter and the window
    // are gone.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, int width, int height) : window(nullptr, SDL_DestroyWindow) {
    Open(title, width, height);
    painter = CardPainter::TryOpen(*window);
    if (!painter) {
        // The attempt may have turned the window into one for OpenGL.
        Open(title, width, height);
        painter = std::make_unique<SoftwarePainter>(*window);
    }
    // The window is made hidden and shown only now, so one that was replaced is never seen.
    SDL_ShowWindow(window.get());
    MeasureScreen();
}

// Stands here because `Painter` must be a complete type to be deleted. The members go in reverse
// order: `frame` frees its pages before the painter goes, and the painter goes before its window.
Window::~Window() = default;

void Window::SetIcon(const Sprite& icon) {
    Bitmap bitmap = RasteriseSvg(icon->file, ICON_SIDE, ICON_SIDE);
    // The surface borrows the bitmap's pixels, so the bitmap must outlive it. SDL keeps a copy for
    // the icon, and freeing the surface leaves the pixels to the bitmap.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                              bitmap.Pitch(), SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Run(const App& app) {
    FramePacer pacer;
    while (HandleEvents(app)) {
        if (isInBackground) {
            // Sleeps until something happens but leaves the event in the queue, for `HandleEvents`
            // to take.
            SDL_WaitEvent(nullptr);
            // A fresh pacer starts from the present, so that the time away is not made up for in
            // extra frames.
            pacer = {};
            continue;
        }
        MeasureScreen();
        // Several frames may share one picture: when 50 ms late, the pacer asks for 3.
        for (int frames = pacer.TakeFrames(std::chrono::steady_clock::now()); frames > 0; --frames) {
            if (!app.runFrame()) return;
        }
        Show();
        // Returns at once if that moment has already passed.
        std::this_thread::sleep_until(pacer.Due());
    }
}

void Window::Open(const std::string& title, int width, int height) {
    // The old window is destroyed before the new one is made.
    window.reset();
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window.get(), SMALLEST_WIDTH, SMALLEST_HEIGHT);
}

bool Window::HandleEvents(const App& app) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            // Leaves at once, with the rest of the queue unread.
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT: Handle(event.window, app); break;
            case SDL_APP_WILLENTERBACKGROUND: SetInBackground(true, app); break;
            case SDL_APP_DIDENTERFOREGROUND: SetInBackground(false, app); break;
            // Places are worked out from the size measured last, which the constructor sees to
            // before the first event.
            default: FeedInput(event, sizeInPoints, Input::Get());
        }
    }
    return true;
}

void Window::Handle(const SDL_WindowEvent& event, const App& app) {
    if (event.windowID != SDL_GetWindowID(window.get())) return;
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return SetInBackground(true, app);
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window may come back maximised. If it was not away, `SetInBackground` does
        // nothing.
        case SDL_WINDOWEVENT_MAXIMIZED: return SetInBackground(false, app);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys let go from here on are reported to another window, so nothing may stay held.
            Input::Get().Cancel();
            // The exchange tells the app of a change only once, even if SDL reports it again.
            if (!std::exchange(hasLostFocus, true)) app.setFocused(false);
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (std::exchange(hasLostFocus, false)) app.setFocused(true);
            return;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return painter->Expose();
    }
}

void Window::SetInBackground(bool value, const App& app) {
    // Minimising and the app's own events can report the same change; only the first gets through.
    if (std::exchange(isInBackground, value) == value) return;
    Input::Get().Cancel();
    app.setInBackground(value);
}

void Window::MeasureScreen() {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    const Painter::Size pixels = painter->OutputSize();
    // A size can be zero, as when the painter has no surface. The last good measures then stay,
    // which also keeps `FeedInput` from dividing by zero.
    if (std::min({width, height, pixels.width, pixels.height}) <= 0) return;
    sizeInPoints = {static_cast<float>(width), static_cast<float>(height)};
    Screen::Resize(pixels.width, pixels.height);
    const Rect safe = SafeShare(window.get());
    // `Screen::size` is read after `Resize`, so that the safe area fits the new size.
    Screen::safeArea = {safe.min * Screen::size, safe.max * Screen::size};
}

// `drawList` becomes the picture, while `nearby` is only made ready ahead of need. Both lists and
// `frame` are members, used again for each picture.
void Window::Show() {
    Graphics::Get().Draw(drawList, 1, &nearby);
    frame.Build(drawList);
    frame.MakeAhead(nearby);
    painter->Show(frame);
}
