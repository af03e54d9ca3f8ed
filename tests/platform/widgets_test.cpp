// The widget kit driven headless through the frame: fills, buttons, sliders, scrollbars, scroll
// views, text fields, touch-pads and the view-click verdict, with real pointer input.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/components.h"
#include "platform/ui/interface.h"
#include "platform/ui/layout.h"
#include "platform/ui/popup.h"
#include "platform/ui/touch_pad.h"
#include "platform/ui/widgets.h"
#include "tests/support/test_game.h"

namespace {

using fs::Vec2;

// NaN fails every ordered comparison, so it needs an answer of its own: 0. It comes right after
// infinity has left the image at 1, so reading 0 shows that NaN was stored as 0 and not just
// ignored.
TEST(Image, FillFractionIsClampedToZeroToOne) {
    const struct {
        float set, read;
    } cases[] = {{0.5f, 0.5f}, {0, 0}, {1, 1}, {-0.25f, 0}, {1.75f, 1}, {-1e9f, 0}, {1e9f, 1},
                 {std::numeric_limits<float>::infinity(), 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    fs::Image img;
    for (const auto& c : cases) {
        img.SetFillAmount(c.set);
        EXPECT_EQ(img.fillAmount(), c.read) << "set " << c.set;
    }
}

/// A 1280x720 canvas (scale 1) with the widgets a test puts on it.
class WidgetTest : public ::testing::Test {
protected:
    // The interface belongs to the fixture and the engine is given its address. This happens
    // before a scene opens, so the first frame already runs with it.
    void SetUp() override { game.engine().SetInterface(&ui); }
    /// Opens a scene with a canvas that `build` fills, and runs its first frame.
    void Build(const std::function<void(fs::Scene&, fs::Object&)>& build) {
        game.Open(1, [this, build](fs::Scene& s) {
            fs::Object& c = s.Create("canvas");
            c.Add<fs::Canvas>();
            // Set before `build` runs, so a builder can already use the member.
            canvas = &c;
            build(s, c);
        });
        game.Frames(1);
    }
    // Places the widget from its parent's top left corner, with y growing downwards. At scale 1
    // these units are screen pixels, so a test can work out its tap: a {200, 80} widget at {100,
    // 100} has its middle at {200, 140}.
    fs::Object& Widget(fs::Scene& s, fs::Object& parent, const char* name, Vec2 topLeft, Vec2 size) {
        fs::Object& o = s.Create(name, &parent);
        fs::Place(o, fs::anchor::TopLeft, topLeft, size);
        return o;
    }
    /// A finger goes down at `from`, moves to `to` over `steps` frames and lifts.
    void Drag(Vec2 from, Vec2 to, int steps = 4) {
        game.FrameWith([&](fs::Input& in) { in.FingerDown(0, from); });
        // The cast keeps the division from being a whole-number one. From x 100 to 400 in four
        // steps the finger passes 175, 250 and 325, and the last step lands on `to`. With the
        // press and the lift, a default drag takes six frames.
        for (int i = 1; i <= steps; ++i)
            game.FrameWith([&](fs::Input& in) { in.FingerMove(0, from + (to - from) * (float(i) / steps)); });
        game.FrameWith([&](fs::Input& in) { in.FingerUp(0, to); });
    }
    // The press and the lift arrive in the same frame, the shortest tap there is; a widget must
    // not need a frame in between.
    void Tap(Vec2 at) {
        game.FrameWith([&](fs::Input& in) {
            in.FingerDown(0, at);
            in.FingerUp(0, at);
        });
    }

    test::TestGame game;
    fs::Interface ui;
    // Not owned: the scene holds the object. Null until Build has run.
    fs::Object* canvas = nullptr;
};

TEST_F(WidgetTest, AClickOnADisabledButtonDoesNothing) {
    int clicks[2] = {0, 0};
    fs::Button* buttons[2] = {};
    Build([&](fs::Scene& s, fs::Object& c) {
        for (int i = 0; i < 2; ++i) {
            // The two buttons start at x 100 and x 500, so their middles are {200, 140} and {600,
            // 140}, the points tapped below.
            fs::Object& o = Widget(s, c, i ? "disabled" : "enabled", {100.0f + i * 400, 100}, {200, 80});
            o.Add<fs::Image>();
            buttons[i] = &o.Add<fs::Button>();
            // `i` is captured by value because the loop variable is gone by the time of a click;
            // `clicks` lives as long as the test.
            buttons[i]->OnClick("Count", [&clicks, i] { ++clicks[i]; });
        }
        buttons[1]->SetInteractable(false);
    });
    Tap({200, 140});
    Tap({600, 140});
    EXPECT_EQ(clicks[0], 1);
    EXPECT_EQ(clicks[1], 0);
    // Nor does a press that starts on the button and is dragged off it before release.
    Drag({200, 140}, {200, 400});
    // The finger was lifted at y 400, well below the button's bottom edge at 180, so the count
    // must still be the 1 from the tap.
    EXPECT_EQ(clicks[0], 1);
    // A press on the disabled button is not a press on the view either.
    game.FrameWith([](fs::Input& in) { in.FingerDown(0, {600, 140}); });
    // Read in the frame of the press itself, before the lift is sent.
    EXPECT_FALSE(game.input().viewPressed());
    game.FrameWith([](fs::Input& in) { in.FingerUp(0, {600, 140}); });
}

TEST_F(WidgetTest, SmallButtonsAnswerWithinAFingersWidth) {
    int clicks = 0;
    Build([&](fs::Scene& s, fs::Object& c) {
        // The button is drawn from x 600 to 624, with its middle at 612. A touch zone 88 wide
        // reaches from 568 to 656, so the tap at 652 counts and the one at 672 does not.
        fs::Object& o = Widget(s, c, "close", {600, 300}, {24, 24});
        o.Add<fs::Image>();
        o.Add<fs::Button>().OnClick("Close", [&] { ++clicks; });
    });
    Tap({612 + 40, 312});  // 40 px right of the middle: inside 88 reference pixels
    EXPECT_EQ(clicks, 1);
    Tap({612 + 60, 312});  // outside
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, SlidersFollowDrags) {
    fs::Slider *horizontal = nullptr, *zoom = nullptr;
    Build([&](fs::Scene& s, fs::Object& c) {
        // The bar runs from x 100 to 500, so a finger at 400 stands at (400 - 100) / 400 = 0.75.
        horizontal = &Widget(s, c, "volumeBar", {100, 100}, {400, 40}).Add<fs::Slider>();
        zoom = &Widget(s, c, "zoomer", {1200, 100}, {40, 500}).Add<fs::Slider>();
        zoom->vertical = true;
        zoom->minValue = 5;
        zoom->maxValue = 30;
        zoom->wholeNumbers = true;
        // The negative step makes the wheel work backwards: a notch up lowers the value by one.
        zoom->wheelStep = -1;
        // Starts at the maximum, so the drag below has to bring the value down for the test to
        // pass.
        zoom->SetValue(30);
    });
    Drag({100, 120}, {400, 120});
    EXPECT_NEAR(horizontal->value(), 0.75f, 1e-4f);
    Drag({400, 120}, {900, 120});  // past the end: held at the maximum
    EXPECT_EQ(horizontal->value(), 1.0f);
    // Vertical: bottom is the minimum; whole numbers round.
    Drag({1220, 590}, {1220, 100 + 500 * (1 - 0.41f)});
    // The finger ends at y 395, which is 0.41 of the way up from the bottom at 600. That gives 5 +
    // 25 * 0.41 = 15.25, rounded to 15.
    EXPECT_EQ(zoom->value(), std::round(5 + 25 * 0.41f));
    // The wheel moves the slider that asked for it, one step a notch.
    const float before = zoom->value();
    game.FrameWith([](fs::Input& in) { in.AddWheel(3); });
    // Three notches at -1 each take the 15 to 12.
    EXPECT_EQ(zoom->value(), before - 3);
}

TEST_F(WidgetTest, ScrollbarAndScrollViewFollowDrags) {
    fs::Scrollbar* bar = nullptr;
    fs::ScrollView* view = nullptr;
    fs::Object* content = nullptr;
    Build([&](fs::Scene& s, fs::Object& c) {
        fs::Object& v = Widget(s, c, "list", {100, 100}, {300, 400});
        view = &v.Add<fs::ScrollView>();
        // Made only 100 high on purpose: the layout group has to grow it to the height of its 30
        // rows, which the bar's size below depends on.
        content = &Widget(s, v, "content", {0, 0}, {300, 100});
        auto& layout = content->Add<fs::LayoutGroup>();
        layout.cellSize = {0, 60};
        layout.spacing = {0, 10};
        // The rows are buttons, so nearly any drag inside the list starts on one. A button must
        // let such a drag through to the view.
        for (int i = 0; i < 30; ++i) {
            fs::Object& b = s.Create("mission" + std::to_string(i + 1), content);
            b.Add<fs::Image>();
            b.Add<fs::Button>();
        }
        bar = &Widget(s, c, "chutiyapa", {420, 100}, {20, 400}).Add<fs::Scrollbar>();
        bar->vertical = true;
        view->content = *content;
        view->scrollbar = *bar;
    });
    game.Frames(1);
    // 30 rows of 60 and the 29 gaps of 10 between them make 2090. The view shows 400 of it, so
    // 1690 remain to scroll and the handle takes about 0.19 of the bar.
    const float contentHeight = 30 * 60 + 29 * 10;
    const float range = contentHeight - 400;
    EXPECT_NEAR(bar->size, 400 / contentHeight, 1e-4f);
    // Value 0 shows the start: the list's top at the view's top.
    EXPECT_NEAR(content->Get<fs::UiRect>()->rect.y, 0, 1e-3f);

    // Drag the handle down by half of the track it can travel.
    const float handle = 400 * bar->size, travel = 400 - handle;
    // The handle is about 76.6 high and can travel 323.4. Gripped in its middle, at y 138.3, and
    // pulled down by 161.7, it ends at half of its way.
    Drag({430, 100 + handle / 2}, {430, 100 + handle / 2 + travel / 2});
    EXPECT_NEAR(bar->value(), 0.5f, 1e-3f);
    game.Frames(1);
    // Half of the 1690 is 845, and the content moves up as the bar goes down, hence the minus
    // sign. The position is relative to the view, not to the screen.
    EXPECT_NEAR(content->Get<fs::UiRect>()->rect.y, -range * 0.5f, 0.5f);

    // Dragging the content up by 100 pixels scrolls on, even when the drag starts on a button.
    Drag({250, 300}, {250, 200}, 5);
    // At scale 1 the content follows the finger pixel for pixel, so 100 pixels add 100 / 1690,
    // about 0.059.
    EXPECT_NEAR(bar->value(), 0.5f + 100 / range, 2e-3f);
    // Value 1 shows the end: the list's bottom at the view's bottom.
    bar->SetValue(1);
    game.Frames(1);
    // The content now starts at -1690, and 1690 less than its height of 2090 is the view's own
    // 400.
    EXPECT_NEAR(content->Get<fs::UiRect>()->rect.y + contentHeight, 400, 0.5f);
}

TEST_F(WidgetTest, ATouchPadReportsDragTimesSensitivityAndNothingAtRest) {
    fs::TouchPad* pad = nullptr;
    Build([&](fs::Scene& s, fs::Object& c) {
        pad = &Widget(s, c, "cam", {0, 0}, {1280, 720}).Add<fs::TouchPad>("cam");
        pad->mouseLook = true;
    });
    // Reads the pad by name through the scenes, the way a script without a pointer to it would.
    const auto axes = [&] {
        return Vec2(fs::GetPadAxis(game.engine().scenes(), "cam", "Horizontal"),
                    fs::GetPadAxis(game.engine().scenes(), "cam", "Vertical"));
    };
    const struct {
        float sensitivity;
        Vec2 drag;  // finger movement in one frame, screen pixels (+Y down)
    } cases[] = {{1, {100, 0}}, {0.75f, {40, -60}}, {5, {-10, 30}}, {0, {200, 200}}};
    for (const auto& c : cases) {
        pad->sensitivity = c.sensitivity;
        game.FrameWith([](fs::Input& in) { in.FingerDown(0, {600, 400}); });
        EXPECT_EQ(axes(), Vec2(0)) << "a finger that only went down has not dragged";
        game.FrameWith([&](fs::Input& in) { in.FingerMove(0, Vec2(600, 400) + c.drag); });
        // For the second case, sensitivity 0.75 and drag {40, -60}, the axes are 30 and 45 times
        // UnitsPerPixel. The vertical one changes sign because the screen counts downwards and the
        // axis upwards.
        const Vec2 a = axes();
        EXPECT_NEAR(a.x, c.drag.x * fs::TouchPad::UnitsPerPixel * c.sensitivity, 1e-5f);
        EXPECT_NEAR(a.y, -c.drag.y * fs::TouchPad::UnitsPerPixel * c.sensitivity, 1e-5f);
        // The finger is still down and away from its start. A 0 here shows that the pad reports
        // the movement of one frame, not the distance from the first touch.
        game.FrameWith([](fs::Input&) {});  // held still
        EXPECT_EQ(axes(), Vec2(0));
        // Lifted where it was last seen, so the lift itself adds no movement to the reading below.
        game.FrameWith([&](fs::Input& in) { in.FingerUp(0, Vec2(600, 400) + c.drag); });
        game.Frames(1);
        EXPECT_EQ(axes(), Vec2(0));
    }
    // The right mouse button held drives a mouse-look pad from anywhere; unknown axes read 0.
    pad->sensitivity = 2;
    // No finger is down here. The pad has to take the mouse's own movement of 25, which at
    // sensitivity 2 gives 50 units.
    game.FrameWith([](fs::Input& in) {
        in.SetRightButton(true);
        in.MouseMove({700, 400}, {25, 0});
    });
    EXPECT_NEAR(axes().x, 25 * fs::TouchPad::UnitsPerPixel * 2, 1e-5f);
    EXPECT_EQ(pad->GetAxis("Mouse X"), 0);
    // There is no pad named "rot" in the scene, and asking for it must read as rest instead of
    // failing.
    EXPECT_EQ(fs::GetPadAxis(game.engine().scenes(), "rot", "Horizontal"), 0);
    // A script's drag shows for exactly one frame.
    pad->InjectDrag({50, 0});
    // The drag was handed in between two frames and shows in the next one. It is scaled by the
    // sensitivity like a finger's drag. The right button is still held, but without a mouse
    // movement it adds nothing.
    game.Frames(1);
    EXPECT_NEAR(axes().x, 50 * fs::TouchPad::UnitsPerPixel * 2, 1e-5f);
    game.Frames(1);
    EXPECT_EQ(axes(), Vec2(0));
}

TEST_F(WidgetTest, APressOnTheViewIsToldApartFromAPressOnAWidget) {
    Build([&](fs::Scene& s, fs::Object& c) {
        // The panel covers x 0 to 300 and stops the press at x 100. The label covers the point
        // {500, 50} but must let it through, and nothing lies at {900, 500}.
        Widget(s, c, "panel", {0, 0}, {300, 720}).Add<fs::Image>();
        fs::Object& label = Widget(s, c, "label", {400, 0}, {300, 100});
        label.Add<fs::Text>().SetText("texts let the pointer through");
    });
    const struct {
        Vec2 at;
        bool onView;
    } cases[] = {{{100, 300}, false}, {{500, 50}, true}, {{900, 500}, true}};
    for (const auto& c : cases) {
        game.FrameWith([&](fs::Input& in) { in.FingerDown(0, c.at); });
        // The press and the click are verdicts of single frames: the first is read in the frame
        // the finger goes down, the second in the frame it lifts.
        EXPECT_EQ(game.input().viewPressed(), c.onView) << c.at.x;
        game.FrameWith([&](fs::Input& in) { in.FingerUp(0, c.at); });
        EXPECT_EQ(game.input().viewClicked(), c.onView) << c.at.x;
    }
    // A drag on the view is not a click.
    Drag({900, 500}, {1000, 500});
    EXPECT_FALSE(game.input().viewClicked());
    // The mouse's click is told from a finger's tap (only the mouse's may fire).
    for (const int finger : {fs::Input::MouseFinger, 1}) {
        // Down and up in one frame must still count as a click on the view, whichever finger made
        // it.
        game.FrameWith([&](fs::Input& in) {
            in.FingerDown(finger, {900, 500});
            in.FingerUp(finger, {900, 500});
        });
        EXPECT_TRUE(game.input().viewClicked()) << finger;
        EXPECT_EQ(game.input().viewClickedByMouse(), finger == fs::Input::MouseFinger) << finger;
    }
}

TEST_F(WidgetTest, ALockedPointerLetsGoWhileSomethingThatTakesThePointerCoversTheView) {
    struct Cover {
        const char* name;
        bool letsGo;
    };
    const Cover covers[] = {
        {"veil", true},          // a panel's full-screen veil
        {"card", true},          // a card in the middle, nothing around it
        {"lens", false},         // a picture that lets the pointer through
        {"hints", false},        // a group that lets the pointer through
        {"cornerButton", false}, // a button away from the middle
    };
    // Keeps the objects by name, so the table above can pick the one to show. The scene owns them.
    std::map<std::string, fs::Object*> made;
    Build([&](fs::Scene& s, fs::Object& c) {
        // The full-screen mouse-look pad lies under all the covers; it is the view that the locked
        // pointer turns.
        Widget(s, c, "cam", {0, 0}, {1280, 720}).Add<fs::TouchPad>("cam").mouseLook = true;
        made["veil"] = &Widget(s, c, "veil", {0, 0}, {1280, 720});
        made["veil"]->Add<fs::Image>();
        // Spans x 440 to 840 and y 160 to 560, and so covers the middle of the screen at {640,
        // 360} while leaving its edges free.
        made["card"] = &Widget(s, c, "card", {440, 160}, {400, 400});
        made["card"]->Add<fs::Image>();
        made["lens"] = &Widget(s, c, "lens", {280, 0}, {720, 720});
        made["lens"]->Add<fs::Image>().raycastTarget = false;
        made["hints"] = &Widget(s, c, "hints", {0, 0}, {1280, 720});
        made["hints"]->Add<fs::UiGroup>().blocksPointer = false;
        // This image lies over the middle and would take the pointer by itself. It must not,
        // because its parent group lets the pointer through.
        Widget(s, *made["hints"], "hint", {340, 260}, {600, 200}).Add<fs::Image>();
        made["cornerButton"] = &Widget(s, c, "cornerButton", {1180, 20}, {80, 80});
        made["cornerButton"]->Add<fs::Image>();
        made["cornerButton"]->Add<fs::Button>();
        // All covers start hidden and are shown one at a time, so each answer belongs to a single
        // cover.
        for (auto& [name, o] : made) o->Hide();
    });
    EXPECT_FALSE(ui.wantsPointerLock());
    game.FrameWith([](fs::Input& in) { in.TapKey(fs::Key::L); });
    ASSERT_TRUE(ui.wantsPointerLock());
    for (const Cover& c : covers) {
        made[c.name]->Show();
        // The lock is judged during a frame, so a cover shown or hidden needs one frame before the
        // question is asked.
        game.Frames(1);
        EXPECT_EQ(ui.wantsPointerLock(), !c.letsGo) << c.name;
        made[c.name]->Hide();
        game.Frames(1);
        EXPECT_TRUE(ui.wantsPointerLock()) << c.name << ": the player's L still stands once it goes";
    }
}

TEST_F(WidgetTest, TheNameFieldTakesWhatIsTyped) {
    fs::InputField* field = nullptr;
    std::string ended;
    Build([&](fs::Scene& s, fs::Object& c) {
        field = &Widget(s, c, "nameInput", {100, 100}, {400, 60}).Add<fs::InputField>();
        field->characterLimit = 8;
        field->onEndEdit = [&](const std::string& t) { ended = t; };
    });
    // Typed before the field has the focus, so the text must be dropped and not kept for later.
    game.FrameWith([](fs::Input& in) { in.TypeText("ignored"); });
    EXPECT_EQ(field->text(), "");
    Tap({300, 130});
    EXPECT_TRUE(field->focused());
    EXPECT_TRUE(ui.wantsTextInput());
    // Without the backquote and the control character, "Zoë Sniper" remains, ten characters long.
    // The limit of eight leaves "Zoë Snip". Counted in UTF-8 bytes, where ë takes two, it would
    // already end at "Zoë Sni".
    game.FrameWith([](fs::Input& in) { in.TypeText("Zoë`\x01 Sniper"); });
    EXPECT_EQ(field->text(), "Zoë Snip") << "the console key and control characters never type; the limit counts characters";
    // Takes away the last character, the p, so the final text differs from the one checked above.
    game.FrameWith([](fs::Input& in) { in.PressKey(fs::Key::Backspace); });
    game.FrameWith([](fs::Input& in) {
        in.ReleaseKey(fs::Key::Backspace);
        in.PressKey(fs::Key::Return);
    });
    EXPECT_FALSE(field->focused());
    // Return both gives up the focus and hands over the text as it stands after the Backspace.
    EXPECT_EQ(ended, "Zoë Sni");
}

TEST_F(WidgetTest, APopupGrowsInAndHidesAfterClosing) {
    fs::Popup* popup = nullptr;
    Build([&](fs::Scene& s, fs::Object& c) {
        fs::Object& p = Widget(s, c, "rewardPanel", {400, 200}, {400, 300});
        p.Add<fs::Image>();
        popup = &p.Add<fs::Popup>();
        // Hidden from the start, so opening the popup also has to show its object.
        p.Hide();
    });
    popup->Open();
    // Two frames are enough to start growing and too few to finish, so the openness must lie
    // strictly between 0 and 1. The 20 frames further down are enough to finish.
    game.Frames(2);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_GT(popup->openness(), 0);
    EXPECT_LT(popup->openness(), 1);
    game.Frames(20);
    EXPECT_EQ(popup->openness(), 1);
    popup->Close();
    // Closed from the moment of the call, though still on the screen. Code that asks isOpen must
    // not take it for visibility.
    EXPECT_FALSE(popup->isOpen());
    EXPECT_TRUE(popup->object().activeSelf()) << "it plays its closing first";
    game.Frames(20);
    EXPECT_FALSE(popup->object().activeSelf());
}

TEST_F(WidgetTest, AGamepadMovesTheFocusAndAPressesTheFocusedButton) {
    std::vector<std::string> pressed;
    Build([&](fs::Scene& s, fs::Object& c) {
        const char* names[] = {"play", "armory", "settings"};
        for (int i = 0; i < 3; ++i) {
            fs::Object& o = Widget(s, c, names[i], {500, 150.0f + i * 150}, {280, 90});
            o.Add<fs::Image>();
            // Each handler keeps its own copy of the name, because the array is gone once the
            // builder returns.
            o.Add<fs::Button>().OnClick(names[i], [&pressed, n = std::string(names[i])] { pressed.push_back(n); });
        }
    });
    // Sends one frame with the gamepad connected and both sticks at rest, so the buttons alone
    // move the focus.
    auto pad = [&](std::optional<fs::PadButton> b) {
        game.FrameWith([&](fs::Input& in) {
            in.SetGamepad(true, {0, 0}, {0, 0});
            if (b) in.PressPadButton(*b);
        });
    };
    pad(fs::PadButton::A);  // the first press only shows the focus
    EXPECT_TRUE(pressed.empty());
    ASSERT_NE(ui.focusedButton(), nullptr);
    EXPECT_EQ(ui.focusedButton()->object().name(), "play");
    // The focus goes from "play" to "armory" to "settings", and the third press has nowhere to go.
    // A then presses "settings", and one step up and another A press "armory".
    pad(fs::PadButton::DpadDown);
    pad(fs::PadButton::DpadDown);
    pad(fs::PadButton::DpadDown);  // nothing further down: the focus stays
    pad(fs::PadButton::A);
    pad(fs::PadButton::DpadUp);
    pad(fs::PadButton::A);
    // "play" is missing although it had the focus first: the first A was spent on showing the
    // focus.
    EXPECT_EQ(pressed, (std::vector<std::string>{"settings", "armory"}));
}

TEST_F(WidgetTest, TheBackquoteKeyShowsTheDeveloperConsole) {
    // The canvas stays empty: the key has to work without any widget or focus to receive it.
    Build([](fs::Scene&, fs::Object&) {});
    EXPECT_FALSE(ui.consoleShown());
    game.FrameWith([](fs::Input& in) { in.TapKey(fs::Key::Backquote); });
    EXPECT_TRUE(ui.consoleShown());
    game.FrameWith([](fs::Input& in) { in.TapKey(fs::Key::Backquote); });
    EXPECT_FALSE(ui.consoleShown());
}

TEST_F(WidgetTest, CameraSpaceCanvasesComeBeforeOverlays) {
    fs::Canvas *panels = nullptr, *hud = nullptr;
    Build([&](fs::Scene& s, fs::Object& c) {
        // The overlay canvas was made first. To come out ahead of it, the other must be sorted by
        // its mode, not by the order of creation.
        hud = c.Get<fs::Canvas>();
        fs::Object& cam = s.Create("Camera");
        auto& camera = cam.Add<fs::Camera>();
        fs::Object& p = s.Create("thisCanvas");
        panels = &p.Add<fs::Canvas>();
        panels->renderMode = fs::CanvasMode::CameraSpace;
        panels->camera = camera;
    });
    game.Frames(1);
    // Stops the test if a canvas is missing, since the lines below index the list directly.
    ASSERT_EQ(ui.canvases().size(), 2u);
    EXPECT_EQ(ui.canvases()[0], panels);
    // The mission's CanvasCheck switches it back: an overlay like the other, in sorting order.
    panels->renderMode = fs::CanvasMode::ScreenOverlay;
    panels->sortingOrder = 5;
    game.Frames(1);
    EXPECT_EQ(ui.canvases()[0], hud);
    // With both canvases as overlays, the mode no longer decides. The sorting order of 5 now puts
    // this one last.
    EXPECT_EQ(ui.canvases()[1], panels);
}

TEST_F(WidgetTest, TheLayoutAnchorsToTheSafeAreaAtTheScaleThatFits1280x720Whole) {
    fs::Object *corner = nullptr, *middle = nullptr, *backdrop = nullptr, *top = nullptr;
    Build([&](fs::Scene& s, fs::Object& c) {
        corner = &s.Create("corner", &c);
        // Offsets from the bottom right corner are negative to point inwards: 20 to the left and
        // 10 up.
        fs::Place(*corner, fs::anchor::BottomRight, {-20, -10}, {100, 50});
        middle = &s.Create("middle", &c);
        fs::Place(*middle, fs::anchor::Center, {0, 0}, {200, 100});
        // A panel deep inside a box that lies off the screen, anchored to the safe area instead.
        fs::Object& box = s.Create("box", &c);
        // Lies 500 below the bottom left anchor. Were the panel inside placed against this box, it
        // would be off the screen as well.
        fs::Place(box, fs::anchor::BottomLeft, {40, 500}, {300, 200});
        top = &s.Create("top", &box);
        fs::Place(*top, fs::anchor::Top, {0, 10}, {400, 60}).space = fs::UiSpace::SafeArea;
        backdrop = &s.Create("backdrop", &c);
        fs::Bleed(*backdrop);
    });
    struct Case {
        Vec2 window;
        fs::SafeInsets insets;
        fs::Rect picture, safe;  // window pixels
        float scale;
    };
    const Case cases[] = {
        {{1280, 720}, {}, {0, 0, 1280, 720}, {0, 0, 1280, 720}, 1},
        {{2560, 1440}, {}, {0, 0, 2560, 1440}, {0, 0, 2560, 1440}, 2},
        {{2400, 1080}, {}, {0, 0, 2400, 1080}, {0, 0, 2400, 1080}, 1.5f},       // 1600x720 of layout
        {{1024, 768}, {}, {0, 0, 1024, 768}, {0, 0, 1024, 768}, 0.8f},          // 1280x960
        {{2400, 1080}, {90, 0, 0, 30}, {0, 0, 2400, 1080}, {90, 0, 2310, 1050}, 1.4583333f},  // a notch
        {{800, 1280}, {}, {0, 415, 800, 450}, {0, 415, 800, 450}, 0.625f},      // upright: a band
    };
    // The scale is the smaller of width / 1280 and height / 720 of the safe area. With the notch
    // that area is 2310 x 1050, so it is the smaller of 1.805 and 1.458. Upright, 800 / 1280 gives
    // 0.625, the picture is 720 * 0.625 = 450 high, and (1280 - 450) / 2 = 415 stays black above
    // it.
    for (const Case& c : cases) {
        ui.SetScreenSize(c.window);
        ui.SetSafeInsets(c.insets);
        // The same scene serves all the cases, so a frame has to run for the layout to take up the
        // new window.
        game.Frames(1);
        const std::string shape = std::to_string(int(c.window.x)) + "x" + std::to_string(int(c.window.y));
        EXPECT_EQ(ui.viewport(), c.picture) << shape;
        EXPECT_EQ(ui.safeArea(), c.safe) << shape;
        EXPECT_NEAR(ui.scale(), c.scale, 1e-4f) << shape;
        const fs::Rect r = ui.FindPlaced(*corner)->ScreenBounds();
        // In a 2400 x 1080 window without insets the offset of 20 becomes 30 pixels, so the right
        // edge lies at 2370.
        EXPECT_NEAR(r.max().x, c.safe.max().x - 20 * c.scale, 0.01f) << shape << ": a corner keeps to its corner";
        EXPECT_NEAR(r.max().y, c.safe.max().y - 10 * c.scale, 0.01f) << shape;
        EXPECT_NEAR(r.width, 100 * c.scale, 0.01f) << shape << ": one scale for both sides";
        EXPECT_NEAR(r.height, 50 * c.scale, 0.01f) << shape;
        const fs::Rect m = ui.FindPlaced(*middle)->ScreenBounds();
        EXPECT_NEAR(m.center().x, c.safe.center().x, 0.01f) << shape;
        EXPECT_NEAR(m.center().y, c.safe.center().y, 0.01f) << shape;
        const fs::Rect t = ui.FindPlaced(*top)->ScreenBounds();
        EXPECT_NEAR(t.y, c.safe.y + 10 * c.scale, 0.01f) << shape << ": anchored to the safe area, not the box";
        EXPECT_NEAR(t.center().x, c.safe.center().x, 0.01f) << shape;
        const fs::Rect b = ui.FindPlaced(*backdrop)->ScreenBounds();
        // Adds the distances of two opposite corners. The sum is near 0 only if both fit, so
        // position and size are checked in one go.
        EXPECT_NEAR(glm::length(b.min() - c.picture.min()) + glm::length(b.max() - c.picture.max()), 0, 0.05f)
            << shape << ": a backdrop bleeds to the picture";
        // The layout's origin is the top left of the safe area. With the notch it falls on {90,
        // 0}, not on the window's corner.
        EXPECT_EQ(ui.ReferenceToScreen({0, 0}), c.safe.min()) << shape;
    }
}

TEST_F(WidgetTest, APortraitWindowTakesNoPressOutsideItsPicture) {
    int clicks = 0;
    Build([&](fs::Scene& s, fs::Object& c) {
        fs::Object& b = s.Create("button", &c);
        // The button fills the whole canvas, so a press that reached the layout at all would count
        // as a click.
        fs::Fill(b);
        b.Add<fs::Image>();
        b.Add<fs::Button>().OnClick("Count", [&] { ++clicks; });
    });
    ui.SetScreenSize({800, 1280});
    game.Frames(1);
    bool viewPressed = false;
    // The picture is the band from y 415 to 865. One point lies above it and the other below.
    for (Vec2 outside : {Vec2(400, 200), Vec2(400, 1100)}) {
        game.FrameWith([&](fs::Input& in) { in.FingerDown(0, outside); });
        // The verdict lasts one frame, so it is gathered over both presses; a last look alone
        // would miss the first.
        viewPressed = viewPressed || game.input().viewPressed();
        game.FrameWith([&](fs::Input& in) { in.FingerUp(0, outside); });
    }
    EXPECT_EQ(clicks, 0) << "the black above and below the picture is not a button";
    EXPECT_FALSE(viewPressed) << "nor the view: a press there would fire";
    // The middle of the window is inside the band. This tap shows that the button does work, and
    // that the zero above was not due to a dead button.
    Tap({400, 640});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
