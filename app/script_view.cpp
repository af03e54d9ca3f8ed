#include "app/script_view.h"

#include <charconv>
#include <sstream>

#include "app/app.h"
#include "app/script.h"
#include "app/script_physics.h"
#include "platform/ui/interface.h"
#include "platform/ui/touch_pad.h"

namespace {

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
    // X, Y: reference pixels of the 1280x720 layout; a finger goes down and up in one frame.
    script.AddCommand("tap", [&app](const std::vector<std::string>& a) -> std::string {
        float x = 0, y = 0;
        if (a.size() != 2 || !ParseFloat(a[0], x) || !ParseFloat(a[1], y)) return "tap needs X and Y";
        const fs::Vec2 p = app.ui().ReferenceToScreen({x, y});
        app.NextFrameInput([p](fs::Input& in) {
            in.FingerDown(fs::Input::MouseFinger, p);
            in.FingerUp(fs::Input::MouseFinger, p);
        });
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
