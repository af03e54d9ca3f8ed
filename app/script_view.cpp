#include "app/script_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

#include "app/app.h"
#include "app/script.h"
#include "app/script_physics.h"
#include "platform/render/renderer.h"
#include "platform/ui/interface.h"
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
    // COUNT frames SECONDS apart (unscaled), the first at once, side by side in rows of COLUMNS
    // (four unless given) with a dark line between them: one picture of a moment as it unfolds.
    script.AddCommand("strip", [&app](const std::vector<std::string>& a) -> std::string {
        float seconds = 0, count = 0, columns = 4;
        if ((a.size() != 3 && a.size() != 4) || !ParseFloat(a[1], count) || !ParseFloat(a[2], seconds) ||
            (a.size() == 4 && !ParseFloat(a[3], columns)) || count < 1 || seconds < 0 || columns < 1)
            return "strip needs FILE.png, a number of frames, the seconds between them and maybe the columns";
        const int n = static_cast<int>(count), cols = std::min(n, static_cast<int>(columns));
        const int64_t between = std::llround(seconds * 1e9 / static_cast<double>(app.frameNs()));
        constexpr int Gap = 4;
        fs::Picture sheet, frame;
        std::string error;
        for (int k = 0; k < n; ++k) {
            if (k > 0) app.Step(between);
            if (!app.renderer().ReadFrame(frame, error)) return "strip: " + error;
            if (k == 0) {
                const int rows = (n + cols - 1) / cols;
                sheet.width = cols * frame.width + (cols - 1) * Gap;
                sheet.height = rows * frame.height + (rows - 1) * Gap;
                sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 24);
                for (size_t i = 3; i < sheet.rgba.size(); i += 4) sheet.rgba[i] = 255;
            }
            const int x0 = (k % cols) * (frame.width + Gap), y0 = (k / cols) * (frame.height + Gap);
            for (int y = 0; y < frame.height && y0 + y < sheet.height; ++y)
                std::copy_n(&frame.rgba[static_cast<size_t>(y) * frame.width * 4], static_cast<size_t>(frame.width) * 4,
                            &sheet.rgba[(static_cast<size_t>(y0 + y) * sheet.width + x0) * 4]);
        }
        if (!fs::SavePng(a[0], sheet, error)) return "strip: " + error;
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
    // X, Y: reference pixels from the safe area's top-left corner (the 1280x720 layout's own on a
    // 16:9 window); OBJECT: the middle of that object as the last frame drew it, on any shape.
    // "tap": a finger goes down and up in one frame; "click": the mouse's left button does.
    for (const auto& [name, id] : {std::pair{"tap", ScriptFinger}, std::pair{"click", fs::Input::MouseFinger}}) {
        const std::string command = name;
        const auto finger = id;  // a copy to capture: the web build's clang 14 captures no structured binding
        script.AddCommand(command, [&app, command, finger](const std::vector<std::string>& a) -> std::string {
            float x = 0, y = 0;
            fs::Vec2 p{0};
            if (a.size() == 1) {
                const fs::Object* o = FindNamed(app.engine(), a[0]);
                const fs::PlacedWidget* w = o ? app.ui().FindPlaced(*o) : nullptr;
                if (!w) return command + " " + a[0] + ": no object of that name is drawn";
                p = w->ScreenBounds().center();
            } else if (a.size() == 2 && ParseFloat(a[0], x) && ParseFloat(a[1], y)) {
                p = app.ui().ReferenceToScreen({x, y});
            } else {
                return command + " needs X and Y, or the name of an object";
            }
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
    // Where a widget was drawn last frame, in screen pixels: where a player (or a browser test)
    // clicks it.
    script.AddCommand("print-rect", [&app, &script](const std::vector<std::string>& a) -> std::string {
        if (a.size() != 1) return "print-rect needs an object name";
        const fs::Object* o = FindNamed(app.engine(), a[0]);
        if (!o) return "print-rect " + a[0] + ": no object has that name";
        const fs::PlacedWidget* placed = app.ui().FindPlaced(*o);
        if (!placed || !o->activeInHierarchy()) return "print-rect " + a[0] + ": it is not shown";
        const fs::Rect r = placed->ScreenBounds();
        script.out() << "rect " << a[0] << " = " << r.x << ' ' << r.y << ' ' << r.width << ' ' << r.height << '\n';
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
