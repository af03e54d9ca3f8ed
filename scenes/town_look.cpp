// Developer scene 13: the town from the vantage point, nothing else (for the level designers).
// Drag the "cam" pad (or hold the right mouse button) to look round.

#include "platform/core/behaviour.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/render/components.h"
#include "platform/render/environment.h"
#include "platform/ui/layout.h"
#include "platform/ui/touch_pad.h"
#include "scenes/world_layout.h"

namespace {
class LookAround : public fs::Behaviour {
public:
    void Update() override {
        const fs::Vec3 e = object().localEulerAngles();
        object().SetLocalEulerAngles({e.x - fs::GetPadAxis(scenes(), "cam", "Vertical"),
                                      e.y + fs::GetPadAxis(scenes(), "cam", "Horizontal"), 0});
    }
};
}  // namespace

void BuildTownLook(fs::Scene& s) {
    WorldInfo world = BuildWorld(s);
    fs::Object& cam = s.Create("mainCamera");
    cam.SetPosition(world.vantagePosition);
    cam.SetLocalEulerAngles({7, world.vantageYaw, 0});
    auto& c = cam.Add<fs::Camera>();
    c.fieldOfView = 57;
    cam.Add<LookAround>();
    fs::Object& ui = s.Create("canvas");
    ui.Add<fs::Canvas>();
    fs::Object& pad = s.Create("cam", &ui);
    fs::Fill(pad);
    auto& tp = pad.Add<fs::TouchPad>("cam");
    tp.mouseLook = true;
}
