/*
 * Opens an SDL window with a renderer, turns SDL's events into calls on Input and Loop, and shows
 * each painted frame. The constructor hooks polling to the loop's Input event and presenting to
 * its Render event. Where the renderer can blend premultiplied colours, a frame is drawn quad by
 * quad from textures cached by key. Otherwise the whole frame is composited in software and copied
 * across as one texture.
 */
#include "engine/ui/Window.h"

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Engine {

namespace {

using SdlTexture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

// Hands the pointer through, so it can wrap a creating call inside an initialiser. A null becomes
// an exception that carries SDL's own error text.
template <class T>
T* Checked(T* made, std::string_view what) {
    if (!made) {
        throw std::runtime_error(fmt::format("Cannot make {}: {}", what, SDL_GetError()));
    }
    return made;
}

// Ties SDL's lifetime to an object, so that a window or renderer that fails to open still shuts
// SDL down as the exception unwinds.
struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself, SDL falls back on a driver that shows nothing.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
            (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
            // A constructor that throws never gets its destructor run, so SDL has to be shut down
            // here.
            SDL_Quit();
            throw std::runtime_error("Cannot open a window: there is no display");
        }
    }
    ~Video() { SDL_Quit(); }
};

SDL_Window* OpenWindow(const std::string& title) {
    constexpr int TallestWindow = 1440;
    SDL_Rect desktop{};
    // Nine tenths of the usable desktop height, up to the cap: 1000 gives 900, while 2000 would
    // give 1800 and is held to 1440. If SDL cannot tell the bounds, the default height serves.
    const int height = SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? std::min(desktop.h * 9 / 10, TallestWindow)
                                                                    : Screen::DefaultSize.y;
    // The width keeps the default proportions. Multiplying before dividing matters, because the
    // integer ratio alone would lose its fraction.
    SDL_Window* window = Checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                  height * Screen::DefaultSize.x / Screen::DefaultSize.y, height,
                                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                                 "a window");
    SDL_SetWindowMinimumSize(window, Screen::DefaultSize.x / 3, Screen::DefaultSize.y / 3);
    return window;
}

// Rounds the edges and derives the size from them, so areas that share an edge still meet without
// a gap or overlap. Spans 0 to 10.4 and 10.4 to 20.6 become 0 to 10 and 10 to 21, with widths of
// 10 and 11.
SDL_Rect WholePixels(const Rect& area) {
    const auto round = [](float edge) { return static_cast<int>(std::lround(edge)); };
    return {round(area.min.x), round(area.min.y), round(area.max.x) - round(area.min.x),
            round(area.max.y) - round(area.min.y)};
}

// A pixel packs alpha, red, green and blue from the top byte down, and each cast keeps the lowest
// byte of the shifted value. 0x80FF4020 gives red 0xFF, green 0x40, blue 0x20 and alpha 0x80.
SDL_Color ToSdl(Pixel pixel) {
    return {static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel),
            static_cast<Uint8>(pixel >> 24)};
}

} // namespace

class Window::Native {
public:
    explicit Native(const std::string& title)
        : _window(OpenWindow(title), SDL_DestroyWindow),
          _renderer(Checked(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "a renderer"),
                    SDL_DestroyRenderer) {
        // Setting the mode is also the test for it, since SDL reports an error for a custom blend
        // that the renderer does not support. The next line puts plain overwriting back for the
        // background fill.
        _blendsPremultiplied = SDL_SetRenderDrawBlendMode(_renderer.get(), _premultiplied) == 0;
        SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_NONE);
    }

    void SetIcon(Bitmap icon) {
        // The surface borrows the bitmap's pixels instead of copying them, so the bitmap must
        // outlive it. Freeing the surface leaves those pixels alone.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            icon.Row(0), icon.Width(), icon.Height(), 32, icon.Width() * int{sizeof(Pixel)}, SDL_PIXELFORMAT_ARGB8888);
        SDL_SetWindowIcon(_window.get(), surface);
        SDL_FreeSurface(surface);
    }

    void PollEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Handle(event);
        }
        // Read again after every round of events, in pixels and not in points, so a resize or a
        // move to a denser screen needs no handler of its own.
        glm::ivec2 pixels{0};
        SDL_GetRendererOutputSize(_renderer.get(), &pixels.x, &pixels.y);
        Screen::SetSize(pixels);
    }

    void Present(const DrawList& frame) {
        if (_blendsPremultiplied) {
            DrawQuads(frame);
        } else {
            // The temporary texture lives until the end of this statement, which is long enough
            // for the copy. Null rectangles stretch it over the whole output.
            SDL_RenderCopy(_renderer.get(), Upload(Composite(frame), SDL_BLENDMODE_NONE).get(), nullptr, nullptr);
        }
        SDL_RenderPresent(_renderer.get());
    }

private:
    /// The graphics card gives up a texture that has not been drawn for this many frames.
    static constexpr std::int64_t IdleFrames = 120;

    // A cached texture and the frame that last drew it. A null texture marks an entry that has
    // only just been made and still needs its upload.
    struct Uploaded {
        SdlTexture texture{nullptr, SDL_DestroyTexture};
        std::int64_t lastFrame = 0;
    };

    /// The mouse counts in points, of which a dense screen has fewer than pixels.
    glm::vec2 ToPixels(int x, int y) const {
        glm::ivec2 points{1};
        SDL_GetWindowSize(_window.get(), &points.x, &points.y);
        // In a window 800 points and 1600 pixels wide, a mouse at x 100 lands on pixel 200.
        return glm::vec2(x, y) * glm::vec2(Screen::Size()) / glm::vec2(points);
    }

    // SDL repeats the first finger as the left mouse button.
    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: Loop::Get().Quit(); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_MOUSEMOTION: Input::MovePointer(ToPixels(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
        case SDL_MOUSEWHEEL:
            Input::TurnWheel(ToPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_KEYDOWN:
            // SDL keeps sending key-down events while a key is held, and only the first counts as
            // a press.
            if (!event.key.repeat) {
                Input::PressKey(event.key.keysym.sym);
            }
            break;
        // A device reset loses the contents of the textures. With the cache empty, the next Draw
        // of each one uploads it again.
        case SDL_RENDER_DEVICE_RESET: _uploaded.clear(); break;
        default: break;
        }
    }

    static void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: Loop::Get().SetPaused(true); break;
        // A minimised window may come back maximised, so either event has to lift the pause.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: Loop::Get().SetPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Loop::Get().SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release of a held button may never reach a window without focus, so the pointer
            // is cancelled here instead of waiting for it.
            Input::CancelPointer();
            Loop::Get().SetFocus(false);
            break;
        default: break;
        }
    }

    void HandleButton(const SDL_MouseButtonEvent& event) const {
        const bool down = event.state == SDL_PRESSED;
        if (event.button == SDL_BUTTON_LEFT) {
            (down ? Input::PressPointer : Input::ReleasePointer)(ToPixels(event.x, event.y));
        } else if (down) {
            Loop::Get().AnyButtonPressed.RaiseGuarded();
        }
    }

    static void HandleFinger(const SDL_TouchFingerEvent& event) {
        // Dropping the finger's earlier entry first leaves at most one touch per finger: a move
        // replaces it and a lift just removes it.
        std::erase_if(Input::Touches(), [&](const Touch& touch) { return touch.finger == event.fingerId; });
        if (event.type != SDL_FINGERUP) {
            // SDL gives finger positions as shares of the window, so 0.5 across 1080 pixels is
            // 540.
            Input::Touches().push_back({event.fingerId, glm::vec2(event.x, event.y) * glm::vec2(Screen::Size())});
        }
    }

    SdlTexture Upload(const Bitmap& bitmap, SDL_BlendMode blending) const {
        SdlTexture texture(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             bitmap.Width(), bitmap.Height()),
                           SDL_DestroyTexture);
        // The texture is already owned when it is checked, and a null owner frees nothing if the
        // check throws.
        SDL_UpdateTexture(Checked(texture.get(), "a texture"), nullptr, bitmap.Row(0),
                          bitmap.Width() * static_cast<int>(sizeof(Pixel)));
        SDL_SetTextureBlendMode(texture.get(), blending);
        return texture;
    }

    void DrawQuads(const DrawList& frame) {
        SDL_Renderer* renderer = _renderer.get();
        const SDL_Rect viewport = WholePixels(frame.viewport);
        const SDL_Color background = ToSdl(ToPixel(frame.background.WithAlpha(1)));
        // The previous frame's last quad left its clip set, which would cut off the background
        // fill.
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        // Whatever lies outside the viewport stays black, as only the viewport gets the background
        // colour.
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(renderer, &viewport);
        for (const Quad& quad : frame.quads) {
            Draw(quad);
        }
        // Runs after the quads, whose textures have just been stamped with this frame. A texture
        // last drawn in frame 100 survives frame 220 and goes in frame 221.
        std::erase_if(_uploaded,
                      [](const auto& entry) { return entry.second.lastFrame + IdleFrames < Time::FrameCount(); });
    }

    void Draw(const Quad& quad) {
        const Bitmap& pixels = quad.texture->pixels;
        // Looking up a new key makes an empty entry. The key alone decides on an upload, so pixels
        // that change must come under a new key to be seen.
        Uploaded& uploaded = _uploaded[quad.texture->key];
        if (!uploaded.texture) {
            uploaded.texture = Upload(pixels, _premultiplied);
        }
        uploaded.lastFrame = Time::FrameCount();

        // Corners run left to right and then down: 0 and 1 on top, 2 and 3 below. The two
        // triangles share the diagonal from 1 to 2.
        constexpr int Triangles[] = {0, 1, 2, 2, 1, 3};
        SDL_Vertex corners[4];
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 texel = quad.source.At({i % 2, i / 2});
            const glm::vec2 pixel = quad.toScreen * texel;
            // SDL wants texture coordinates as shares of the bitmap, so texel 64 of 256 becomes
            // 0.25.
            const glm::vec2 share = texel / glm::vec2(pixels.Width(), pixels.Height());
            corners[i] = {{pixel.x, pixel.y}, ToSdl(quad.tint), {share.x, share.y}};
        }
        const SDL_Rect clip = WholePixels(quad.clip);
        SDL_RenderSetClipRect(_renderer.get(), &clip);
        SDL_RenderGeometry(_renderer.get(), uploaded.texture.get(), corners, 4, Triangles, 6);
    }

    // The order of these members matters. SDL must start before the window and the window before
    // the renderer, and destruction runs backwards, so the textures go while their renderer still
    // exists.
    Video _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> _renderer;
    // The source colour already includes its alpha, so it is added whole and only what lies
    // beneath is dimmed. A source of 0.5 with alpha 0.5 over 0.4 gives 0.5 + 0.4 * 0.5 = 0.7.
    SDL_BlendMode _premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    bool _blendsPremultiplied = false; ///< False without a graphics card.
    std::unordered_map<std::uint64_t, Uploaded> _uploaded;
};

Window::Window(const std::string& title) : _native(std::make_unique<Native>(title)) {
    Loop::Get().Input.Add(this, [this] { _native->PollEvents(); });
    Loop::Get().Render.Add(this, [this] {
        _native->Present(Screen::Paint());
        if (_icon) {
            // Taking the picture out of the member makes this happen once for each SetIcon, not on
            // every frame.
            _native->SetIcon(std::exchange(_icon, {}).Rasterise({128, 128}));
        }
    });
}

// Defined here because destroying the pointer needs the complete Native, which the header only
// declares.
Window::~Window() = default;

void Window::SetIcon(const Picture& picture) {
    // After the next frame, which the player waits for and which does not show it.
    _icon = picture;
}

} // namespace Engine
