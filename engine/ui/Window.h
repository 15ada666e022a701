#pragma once

#include "engine/core/Owner.h"
#include "engine/render/Picture.h"

#include <memory>
#include <string>

namespace Engine {

/// The game's resizable window. While it exists it shows each frame, and hands the mouse, touches and keys to Input.
/// Minimising it pauses the application, and closing it quits.
class Window : public Owner {
public:
    /// Opens upright, as large as the desktop allows. Throws when there is no display.
    explicit Window(const std::string& title);
    ~Window() override;

    /// Set after the next frame.
    void SetIcon(const Picture& picture);

private:
    class Native;

    std::unique_ptr<Native> _native;
    Picture _icon;
};

} // namespace Engine
