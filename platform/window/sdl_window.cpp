/*
 * Connects the game to SDL: it opens a window with an OpenGL context, turns SDL's events into
 * calls on Input, and shows the frames that the renderer draws. Window::Open builds the object,
 * and nothing else may be called on it before that succeeds, because the size code and renderer()
 * use the renderer made there. PumpEvents then drains the event queue, reads the gamepad sticks
 * and refreshes the window size, which is also the scale that turns mouse and touch positions into
 * picture pixels. FollowInterface, Apply and SetFullscreen remember the last state they set, or
 * compare against it, so SDL is mostly called on a change.
 */
#include <SDL.h>
#include <epoxy/gl.h>

#include <cmath>
#include <unordered_map>

#include "platform/console/console.h"
#include "platform/input/input.h"
#include "platform/render/gl_local.h"
#include "platform/ui/interface.h"
#include "platform/window/window.h"

namespace fs {
namespace {

// Goes by the key's symbol in the current keyboard layout, not its place on the board. Return and
// keypad Enter give the same Key; keys not listed give nullopt, and the callers drop them.
std::optional<Key> MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_a: return Key::A;
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKQUOTE: return Key::Backquote;
        case SDLK_F11: return Key::F11;
        case SDLK_TAB: return Key::Tab;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_l: return Key::L;
        default: return std::nullopt;
    }
}

// Owns the SDL window, the GL context, the renderer and the opened gamepads. A failed Open leaves
// whatever was made so far in the members, for the destructor to release.
class SdlWindow : public Window {
public:
    SdlWindow(Console& console) : console_(console) {}
    ~SdlWindow() override {
        // The renderer goes first, while the context it was made with still exists; the context
        // then goes before its window, and SDL's subsystems last. The null checks let this run
        // after an Open that stopped halfway.
        renderer_.reset();
        for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    }

    // Every failure that returns false logs its reason first. The order matters: video, then
    // window and context, then the renderer, and only then the settings and size that need them.
    bool Open(const WindowDef& def, Interface& ui) {
        offscreen_ = def.offscreen;
        // Video starts once, on the driver chosen here: starting it a second time drops the display
        // connection and opens another, which a busy display server can refuse.
#ifndef __EMSCRIPTEN__
        if (offscreen_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
#endif  // a page has one driver, its canvas; a fixed-time run draws there too
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            console_.Log(std::string("video: cannot start SDL video: ") + SDL_GetError());
            return false;
        }
        // With no display SDL quietly falls back to a driver that shows nothing: a window nobody
        // can see would run for ever. Only an explicit choice of that driver is honoured.
        const std::string picked = driver();
        // An offscreen run asked for such a driver, so it skips this test. Otherwise having
        // SDL_VIDEODRIVER set at all counts as the explicit choice, whatever it names.
        if (!offscreen_ && (picked == "offscreen" || picked == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            console_.Log("video: no display to open a window on; run with --offscreen or --headless");
            return false;
        }
        // A failure here is only logged, since the game can be played without a gamepad. Offscreen
        // runs never start the gamepads, so pads_ stays empty.
        if (!offscreen_ && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            console_.Log(std::string("input: no gamepads (") + SDL_GetError() + ")");
        // With high density allowed, the picture may have more pixels than the window has points,
        // which is why mouse positions go through ToPixels.
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
        if (!offscreen_) flags |= SDL_WINDOW_RESIZABLE;
        if (def.fullscreen && !offscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Tries a desktop core 3.3 context first, then ES 3.0. SDL reads the GL attributes when it
        // creates the window, so the second try resets them and replaces the window rather than
        // only asking for another context.
        for (int attempt = 0; attempt < 2 && !context_; ++attempt) {
            SDL_GL_ResetAttributes();
            if (attempt == 0) {
                SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
                SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
                SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
            } else {
                SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
                SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
                SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
            }
            SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
            SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
            if (window_) SDL_DestroyWindow(window_);
            window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                                       def.height, flags);
            if (!window_) continue;
            context_ = SDL_GL_CreateContext(window_);
        }
        if (!window_ || !context_) {
            console_.Log(std::string("video: cannot open an OpenGL 3.3 or ES 3.0 window: ") + SDL_GetError());
            return false;
        }
        // Making the renderer needs a current context on this thread.
        SDL_GL_MakeCurrent(window_, context_);
        std::string error;
        renderer_ = MakeGlRenderer(ui, console_, error);
        if (!renderer_) {
            console_.Log("video: " + error);
            return false;
        }
        SetGlPresent(*renderer_, !offscreen_);
        Apply(DisplaySettings{});
        console_.Log("video: driver " + driver() + ", " + renderer_->description());
        // Comes after the renderer is made, because UpdateSize passes the size on to it.
        UpdateSize();
        return true;
    }

    // Handles the whole queue even after a quit request, which only turns the result false. The
    // caller is expected to stop when it gets false.
    bool PumpEvents(Input& input) override {
        SDL_Event e;
        bool open = true;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: open = false; break;
                case SDL_KEYDOWN: {
                    const SDL_Keycode k = e.key.keysym.sym;
                    // F11 switches the window and still goes on to the game as a key. Key repeats
                    // are ignored, so holding the keys doesn't flip the window back and forth.
                    if (k == SDLK_F11 || (k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
                        if (!e.key.repeat) SetFullscreen(!fullscreen_);
                        if (k == SDLK_RETURN) break;  // Alt+Enter is the window's, not the game's Return
                    }
                    // Repeats are dropped, so a held key counts as one press until its release.
                    if (auto key = MapKey(k); key && !e.key.repeat) input.PressKey(*key);
                    // Held Backspace keeps deleting while a name is typed.
                    if (e.key.repeat && k == SDLK_BACKSPACE) input.TapKey(Key::Backspace);
                    break;
                }
                case SDL_KEYUP:
                    if (auto key = MapKey(e.key.keysym.sym)) input.ReleaseKey(*key);
                    break;
                // Typed characters arrive here as UTF-8, apart from the key presses, and only
                // while FollowInterface has text input switched on.
                case SDL_TEXTINPUT: input.TypeText(e.text.text); break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger, reported as a touch too
                    input.MouseMove(ToPixels(e.motion.x, e.motion.y), ToPixelDelta(e.motion.xrel, e.motion.yrel));
                    // While its left button is held, the mouse also acts as a finger, so dragging
                    // works the same for mouse and touch.
                    if (leftDown_) input.FingerMove(Input::MouseFinger, ToPixels(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: {
                    if (e.button.which == SDL_TOUCH_MOUSEID) break;
                    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                    const Vec2 p = ToPixels(e.button.x, e.button.y);
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        // Kept so that motion is sent as a finger only between press and release,
                        // and so that losing focus can end the drag.
                        leftDown_ = down;
                        if (down)
                            input.FingerDown(Input::MouseFinger, p);
                        else
                            input.FingerUp(Input::MouseFinger, p);
                    } else if (e.button.button == SDL_BUTTON_RIGHT) {
                        input.SetRightButton(down);
                    }
                    break;
                }
                case SDL_MOUSEWHEEL: {
                    float y = e.wheel.preciseY;
                    // With flipped ("natural") scrolling SDL reports the opposite sign; turning it
                    // back makes a given wheel value mean the same direction on every setup.
                    if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
                    input.AddWheel(y);
                    break;
                }
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse, already a finger
                    const Vec2 size = drawableSize();
                    // SDL gives touches as fractions of the window, so they are scaled by the
                    // picture size: 0.5 across a picture 1280 wide is pixel 640.
                    const Vec2 p{e.tfinger.x * size.x, e.tfinger.y * size.y};
                    const int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                    if (e.type == SDL_FINGERDOWN) input.FingerDown(id, p);
                    else if (e.type == SDL_FINGERMOTION) input.FingerMove(id, p);
                    else {
                        input.FingerUp(id, p);
                        // Forgotten only after the lift is reported, since the lift needs the
                        // number. The next touch gets a new one even if SDL reuses its id.
                        fingers_.erase(e.tfinger.fingerId);
                    }
                    break;
                }
                case SDL_CONTROLLERDEVICEADDED:
                    if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                        // An added event carries a device index, but a removed event carries an
                        // instance id. Storing pads by instance id lets the removal find the right
                        // one.
                        pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
                        console_.Log(std::string("input: gamepad ") + SDL_GameControllerName(pad));
                    }
                    break;
                case SDL_CONTROLLERDEVICEREMOVED:
                    if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                        SDL_GameControllerClose(it->second);
                        pads_.erase(it);
                    }
                    break;
                case SDL_CONTROLLERBUTTONDOWN:
                    switch (e.cbutton.button) {
                        case SDL_CONTROLLER_BUTTON_A: input.PressPadButton(PadButton::A); break;
                        case SDL_CONTROLLER_BUTTON_B: input.PressPadButton(PadButton::B); break;
                        case SDL_CONTROLLER_BUTTON_START: input.PressPadButton(PadButton::Start); break;
                        case SDL_CONTROLLER_BUTTON_DPAD_UP: input.PressPadButton(PadButton::DpadUp); break;
                        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: input.PressPadButton(PadButton::DpadDown); break;
                        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: input.PressPadButton(PadButton::DpadLeft); break;
                        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: input.PressPadButton(PadButton::DpadRight); break;
                        default: break;
                    }
                    break;
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSize(); break;
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                            // Buttons released while the window is away would stay held.
                            input.SetRightButton(false);
                            // The mouse was acting as a finger, so its drag is ended where the
                            // pointer last stood.
                            if (leftDown_) input.FingerUp(Input::MouseFinger, input.mousePosition());
                            leftDown_ = false;
                            focused_ = false;
                            break;
                        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                        case SDL_WINDOWEVENT_MINIMIZED:
                        case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
                        case SDL_WINDOWEVENT_RESTORED:
                        case SDL_WINDOWEVENT_MAXIMIZED:
                        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
                        default: break;
                    }
                    // Said only when it changes, so a script's "focus" holds until the window's
                    // own next change; nobody can put an offscreen window in front or away.
                    if (const bool front = focused_ && !minimised_; !offscreen_ && front != inFront_) {
                        // For example, losing focus reports false once, and the minimise that
                        // follows changes nothing. Gaining focus while still minimised says
                        // nothing either; true is sent once both conditions hold.
                        inFront_ = front;
                        input.SetWindowFocused(front);
                    }
                    break;
                default: break;
            }
        }
        // The sticks are read from one pad, whichever the map lists first, while button presses
        // are taken from every opened pad.
        if (!pads_.empty()) {
            SDL_GameController* pad = pads_.begin()->second;
            // Scales SDL's 16-bit range to about -1 to 1: 16384 gives 0.5, and the lowest value,
            // -32768, lands a hair past -1. SDL's vertical axes grow downward, so they are negated
            // below to make up positive.
            auto axis = [&](SDL_GameControllerAxis a) { return SDL_GameControllerGetAxis(pad, a) / 32767.0f; };
            input.SetGamepad(true, {axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)},
                             {axis(SDL_CONTROLLER_AXIS_RIGHTX), -axis(SDL_CONTROLLER_AXIS_RIGHTY)});
        } else {
            input.SetGamepad(false, {}, {});
        }
        // Read again on every pump, even with no size event, so the coming frame uses the window's
        // present size.
        UpdateSize();
        return open;
    }

    Vec2 drawableSize() const override { return {static_cast<float>(drawW_), static_cast<float>(drawH_)}; }
    Renderer& renderer() override { return *renderer_; }
    void Present() override {
        // Offscreen, nothing shows the picture: waiting for it keeps frame times honest.
        if (offscreen_)
            glFinish();
        else
            SDL_GL_SwapWindow(window_);
    }

    void Apply(const DisplaySettings& s) override {
        if (s.screenNeverSleeps != neverSleeps_) {
            neverSleeps_ = s.screenNeverSleeps;
            if (neverSleeps_) SDL_DisableScreenSaver();
            else SDL_EnableScreenSaver();
        }
        // The new count is stored before SDL is asked, so a refusal is logged once and not on each
        // later call with the same setting. Any count above zero becomes an interval of 1, so 2
        // acts like 1.
        if (s.vSyncCount == vsync_) return;
        vsync_ = s.vSyncCount;
        if (SDL_GL_SetSwapInterval(vsync_ > 0 ? 1 : 0) != 0 && vsync_ > 0)
            console_.Log("video: vertical sync is not available here");
    }

    void FollowInterface(const Interface& ui, Input& input) override {
        const bool text = ui.wantsTextInput();
        if (text != textInput_) {
            textInput_ = text;
            if (text) SDL_StartTextInput();
            else SDL_StopTextInput();
        }
        // Offscreen the pointer is never locked, whatever the interface wants.
        const bool lock = ui.wantsPointerLock() && !offscreen_;
        if (lock != locked_) {
            locked_ = lock;
            SDL_SetRelativeMouseMode(lock ? SDL_TRUE : SDL_FALSE);
        }
        // Told on every call, not just on a change, so Input always has the lock state in force
        // here.
        input.SetPointerLocked(locked_);
    }

    void SetFullscreen(bool on) override {
        if (offscreen_ || !window_) return;
        // The flag follows only a switch that SDL accepted. The size is then read at once instead
        // of waiting for the size event.
        if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
        UpdateSize();
    }

    // Gives "none" while video isn't running, as SDL returns null then.
    std::string driver() const override {
        const char* d = SDL_GetCurrentVideoDriver();
        return d ? d : "none";
    }

private:
    void UpdateSize() {
        SDL_GL_GetDrawableSize(window_, &drawW_, &drawH_);
        SDL_GetWindowSize(window_, &winW_, &winH_);
        // If SDL reports no drawable size, the window's size in points stands in, which amounts to
        // a scale of 1.
        if (drawW_ <= 0 || drawH_ <= 0) SDL_GetWindowSize(window_, &drawW_, &drawH_);
        SetGlDrawableSize(*renderer_, drawW_, drawH_);
    }
    /// Window points (mouse events) to picture pixels (high-density screens have more).
    Vec2 ToPixels(int x, int y) const {
        // A window 1280 points wide with a picture 2560 pixels wide gives a scale of 2, so x 100
        // becomes 200. A size not yet known counts as scale 1, which avoids dividing by zero.
        const float sx = winW_ > 0 ? float(drawW_) / winW_ : 1, sy = winH_ > 0 ? float(drawH_) / winH_ : 1;
        return {x * sx, y * sy};
    }
    // The conversion is a plain scale with no offset, so it suits distances as well as positions.
    Vec2 ToPixelDelta(int x, int y) const { return ToPixels(x, y); }
    // Gives each touch a small number of its own in place of SDL's id. Numbers are not reused:
    // after fingers 1 and 2, lifting one and touching again gives 3. Without `create`, an unknown
    // finger gives -1 and nothing is stored.
    int FingerId(SDL_FingerID f, bool create) {
        auto it = fingers_.find(f);
        if (it != fingers_.end()) return it->second;
        if (!create) return -1;
        return fingers_[f] = nextFinger_++;
    }

    // Held by reference, so the console must outlive the window.
    Console& console_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unordered_map<SDL_JoystickID, SDL_GameController*> pads_;
    std::unordered_map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1;
    // The draw sizes are in picture pixels and the win sizes in window points; UpdateSize sets
    // both together so their ratio stays right.
    int drawW_ = 0, drawH_ = 0, winW_ = 0, winH_ = 0;
    // Starts unlike any ordinary setting, so the first Apply reaches SDL even when it asks for 0.
    int vsync_ = -100;
    bool neverSleeps_ = false;
    bool offscreen_ = false;
    bool fullscreen_ = false;
    bool leftDown_ = false;
    bool focused_ = true;
    bool minimised_ = false;
    bool inFront_ = true;  // what the input was last told
    bool textInput_ = true;  // SDL starts with text input on; the first frame turns it off
    bool locked_ = false;
};

}  // namespace

// Returns null when opening fails; dropping the half-opened window then runs the destructor, which
// cleans up.
std::unique_ptr<Window> Window::Open(const WindowDef& def, Interface& ui, Console& console) {
    auto w = std::make_unique<SdlWindow>(console);
    if (!w->Open(def, ui)) return nullptr;
    return w;
}

}  // namespace fs
