#include "scenes/save_notice.h"

#include "frontend/save_notice.h"
#include "scenes/ui_builder.h"

using namespace ui;
namespace A = fs::anchor;

void BuildSaveNotice(fs::Scene& s) {
    // Above every screen and advert, a thin strip along the bottom edge, below the menu's play
    // button and the mission's fire and scope buttons, where no screen puts anything it needs;
    // it never takes the pointer. A plain tint, not the shared pictures: it is
    // made before the boot screen's first frame, which must not wait for them.
    fs::Object& canvas = MakeCanvas(s, "SaveNoticeCanvas", 2000);
    auto& notice = canvas.Add<SaveNotice>();
    fs::Object& bar = Node(s, canvas, "saveNotice", A::Bottom, {0, 0}, {580, 24});
    bar.Add<fs::UiGroup>().blocksPointer = false;
    Picture(bar, nullptr, {150, 32, 26, 225}).raycastTarget = false;
    notice.message = Label(Node(s, bar, "saveNoticeText", A::Center, {0, 0}, {570, 24}), "", 15, White,
                           fs::TextAlign::Center, true);
    notice.message->wrap = false;
    notice.bar = bar;
    bar.SetActive(false);
}
