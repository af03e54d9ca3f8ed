#pragma once
// The game's window: an SDL2 window with an OpenGL 3.3 core (or ES 3.0) context and the renderer
// that draws into it, or the same through SDL's offscreen driver (EGL, no display needed). It
// turns SDL's events into the frame's Input (keys, mouse as finger 0, touches, wheel, typing,
// gamepad, whether the window has the focus) and handles the window's own keys: F11 and Alt+Enter
// switch fullscreen.

#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/render/renderer.h"

namespace fs {

class Console;
class Input;
class Interface;

struct WindowDef {
    std::string title = "Farshot";
    int width = 1280;   ///< pixels (window points on a high-density screen)
    int height = 720;
    /// SDL's offscreen driver: no window is shown and no display is needed.
    bool offscreen = false;
    bool fullscreen = false;
};

class Window {
public:
    /// Opens the window and its renderer; null after a console line saying why when it cannot.
    static std::unique_ptr<Window> Open(const WindowDef& def, Interface& ui, Console& console);
    virtual ~Window() = default;

    /// Feeds this frame's events into `input`; false once the player closed the window.
    virtual bool PumpEvents(Input& input) = 0;
    /// The picture's size in pixels.
    virtual Vec2 drawableSize() const = 0;
    virtual Renderer& renderer() = 0;
    /// Shows the frame just drawn.
    virtual void Present() = 0;
    /// Applies the game's display settings (vertical sync) when they change.
    virtual void Apply(const DisplaySettings& settings) = 0;
    /// Follows the widget kit after a frame: text input while a field is focused, pointer lock.
    virtual void FollowInterface(const Interface& ui, Input& input) = 0;
    virtual void SetFullscreen(bool on) = 0;
    /// "x11", "wayland", "offscreen" ...
    virtual std::string driver() const = 0;
};

}  // namespace fs
