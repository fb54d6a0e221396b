// The yardstick for the game's own start-up: a program that opens the window the game opens (the
// phone screen at twice scale, fitted to the desktop as the game fits it, shown without a graphics
// driver) and shows one frame, then quits. The game as a whole process is compared with it.

#include <SDL.h>

#include <algorithm>
#include <cstdio>

int main(int, char**)
{
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
        return 1;
    }
    const int pixelW = 640, pixelH = 1136;
    SDL_Rect usable{0, 0, pixelW, pixelH};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int sixteenths = std::clamp(static_cast<int>(usable.h * 0.92f * 16 / pixelH), 4, 16);
    SDL_Window* window = SDL_CreateWindow("Brinhold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixelW * sixteenths / 16,
                                          pixelH * sixteenths / 16, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Surface* shown = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!shown) {
        std::fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 239, 239, 244));
    SDL_UpdateWindowSurface(window);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
