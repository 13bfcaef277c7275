// Preloaded into a program, it writes one byte to the standard output for every picture that the program shows.

#include <dlfcn.h>
#include <unistd.h>

namespace {

template <class Function>
Function* Original(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void Count() {
    if (write(STDOUT_FILENO, ".", 1) != 1) _exit(1);
}

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
    static auto* const present = Original<void(void*)>("SDL_RenderPresent");
    present(renderer);
    Count();
}

extern "C" int SDL_UpdateWindowSurface(void* window) {
    static auto* const update = Original<int(void*)>("SDL_UpdateWindowSurface");
    const int result = update(window);
    Count();
    return result;
}

extern "C" int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
    static auto* const update = Original<int(void*, const void*, int)>("SDL_UpdateWindowSurfaceRects");
    const int result = update(window, rects, count);
    Count();
    return result;
}
