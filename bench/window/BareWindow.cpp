// The least that any game in a window costs: it clears and presents, 60 times a second.

#include <SDL.h>

#include <chrono>
#include <thread>

int main() {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_CreateWindowAndRenderer(1280, 720, 0, &window, &renderer) != 0) return 1;
    for (auto due = std::chrono::steady_clock::now(); !SDL_QuitRequested();) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        std::this_thread::sleep_until(due += std::chrono::microseconds(16'667));
    }
}
