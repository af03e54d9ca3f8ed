#include "app/script_view.h"

#include <charconv>
#include <sstream>
#include <utility>

#include "app/app.h"
#include "app/script.h"
#include "platform/ui/touch_pad.h"

namespace {

/// The finger a script's taps are made with (the mouse is finger 0).
constexpr int ScriptFinger = 1;

bool ParseFloat(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

void AddViewCommands(Script& script, App& app) {
    script.AddCommand("screenshot", [&app](const std::vector<std::string>& a) -> std::string {
        if (a.size() != 1) return "screenshot needs a file name (FILE.png)";
        std::string error;
        if (!app.Screenshot(a[0], error)) return "screenshot: " + error;
        return "";
    });
    // DX, DY: reference pixels of finger movement (+X right, +Y down), reported by the pad for
    // exactly one frame.
    script.AddCommand("drag", [&app](const std::vector<std::string>& a) -> std::string {
        float dx = 0, dy = 0;
        if (a.size() != 3 || !ParseFloat(a[1], dx) || !ParseFloat(a[2], dy)) return "drag needs a pad name, DX and DY";
        fs::TouchPad* pad = fs::FindTouchPad(app.engine().scenes(), a[0]);
        if (!pad) return "drag " + a[0] + ": no touch-pad of that name is shown";
        pad->InjectDrag({dx, dy});
        app.Step(1);
        return "";
    });
    // X, Y: reference pixels of the 1280x720 layout. "tap": a finger goes down and up in one
    // frame; "click": the mouse's left button does.
    for (const auto& [name, finger] : {std::pair{"tap", ScriptFinger}, std::pair{"click", fs::Input::MouseFinger}}) {
        const std::string command = name;
        script.AddCommand(command, [&app, command, finger](const std::vector<std::string>& a) -> std::string {
            float x = 0, y = 0;
            if (a.size() != 2 || !ParseFloat(a[0], x) || !ParseFloat(a[1], y)) return command + " needs X and Y";
            const fs::Vec2 p = app.ui().ReferenceToScreen({x, y});
            app.NextFrameInput([p, finger](fs::Input& in) {
                in.FingerDown(finger, p);
                in.FingerUp(finger, p);
            });
            app.Step(1);
            return "";
        });
    }
    // The window goes behind another (or is minimised) and comes back, from the next frame on.
    script.AddCommand("focus", [&app](const std::vector<std::string>& a) -> std::string {
        if (a.size() != 1 || (a[0] != "lost" && a[0] != "gained")) return "focus needs lost or gained";
        const bool focused = a[0] == "gained";
        app.NextFrameInput([focused](fs::Input& in) { in.SetWindowFocused(focused); });
        app.Step(1);
        return "";
    });
    script.AddCommand("print-pad", [&app](const std::vector<std::string>& a) -> std::string {
        if (a.size() != 1) return "print-pad needs a pad name";
        fs::TouchPad* pad = fs::FindTouchPad(app.engine().scenes(), a[0]);
        if (!pad) return "print-pad " + a[0] + ": no touch-pad of that name is shown";
        std::ostringstream out;
        // Adding 0 turns a negative zero into a plain one.
        out << "pad " << a[0] << " = " << pad->GetAxis("Horizontal") + 0.0f << " " << pad->GetAxis("Vertical") + 0.0f;
        app.console().Log(out.str());
        std::printf("%s\n", out.str().c_str());
        return "";
    });
}
