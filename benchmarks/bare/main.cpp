// The peer of the start-up goals: opens a window like the game's, draws one text, and dies.

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <csignal>

int main(int argc, char** argv) {
    SDL_Rect desktop{};
    // The order counts: the bounds can be asked for only once the video system is up. The one
    // argument is the font's path.
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0 || SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return 1;
    }
    // Nine tenths of the usable height, at most 1440, in a 9:16 shape: a height of 1080 gives a
    // window of 546 by 972.
    const int height = std::min(desktop.h * 9 / 10, 1440);
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    SDL_Surface* text = TTF_RenderUTF8_Blended(TTF_OpenFont(argv[1], 48), "Lomberry 2", {255, 255, 255, 255});
    if (!renderer || !text) {
        return 1;
    }
    const SDL_Rect place{0, 0, text->w, text->h};
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, SDL_CreateTextureFromSurface(renderer, text), nullptr, &place);
    SDL_RenderPresent(renderer);
    // CostOf takes this signal for success, and the exits with 1 above for failure.
    return std::raise(SIGKILL);
}
