#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/drawing/BatchList.h"

class Painter;
struct SDL_Window;
struct SDL_WindowEvent;

/// The game's window. It keeps `Screen` up to date, feeds `Input` and shows what `Graphics` draws.
class Window {
public:
    /// What the window runs.
    struct App {
        /// Advances the game by one frame. False ends the run.
        std::function<bool()> runFrame;
        /// The window was minimised or the app left for another (true), or is back (false). No frames run between.
        std::function<void(bool)> setInBackground = [](bool) {};
        /// The window has lost the keyboard (false), or has it again (true). Frames go on.
        std::function<void(bool)> setFocused = [](bool) {};
    };

    /// Throws `std::runtime_error`, with a text of one line, when there is no display.
    Window(const std::string& title, int width, int height);
    ~Window();

    void SetIcon(const Sprite& icon);

    /// Runs 60 frames a second until the app ends or the window is closed. An `Engine` must exist.
    void Run(const App& app);

private:
    /// Holds SDL's video system open.
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    void Open(const std::string& title, int width, int height);
    /// False once the window is to close.
    bool HandleEvents(const App& app);
    void Handle(const SDL_WindowEvent& event, const App& app);
    void SetInBackground(bool value, const App& app);
    void MeasureScreen();
    void Show();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<Painter> painter;
    DrawList drawList;
    DrawList nearby;
    BatchList frame{LargePictures::Draft};
    Vec2 sizeInPoints;
    bool isInBackground = false;
    bool hasLostFocus = false;
};
