// The real renderer through SDL's offscreen driver: what reaches the pixels of a screenshot.

#include <gtest/gtest.h>

#include <stb_image.h>

#include "content/shapes.h"
#include "platform/render/components.h"
#include "platform/render/environment.h"
#include "platform/ui/interface.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"
#include "platform/window/window.h"
#include "tests/support/test_game.h"

// Mesa's driver, loaded and unloaded at run time, keeps a few allocations past exit that the
// leak checker cannot name (and so cannot be told to ignore); the sanitizer build checks leaks in
// every other test binary.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

// A decoded screenshot: four bytes a pixel, rows from the top down, without padding.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    // Coordinates are not checked against the size. In a picture 320 wide, pixel (160, 90) starts
    // at byte (90 x 320 + 160) x 4 = 115840.
    fs::Color32 At(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::WindowDef def;
        def.offscreen = true;
        def.width = 320;
        def.height = 180;
        // The window is given the interface and the game's console, so both must exist before it.
        // The members are declared in that order, and the window is destroyed first.
        window = fs::Window::Open(def, ui, game.console());
        ASSERT_NE(window, nullptr) << "offscreen OpenGL (EGL) must work without a display";
        game.engine().SetRenderer(&window->renderer());
        game.engine().SetInterface(&ui);
        ui.SetScreenSize(window->drawableSize());
    }
    // Runs one frame, then saves and reads back a file, so what is compared has been through the
    // whole path to disk. Each call moves the game on by a frame and overwrites the previous shot.
    Picture Shot() {
        game.Frames(1);
        const std::string path = game.dir().File("shot.png");
        std::string error;
        EXPECT_TRUE(window->renderer().SaveScreenshot(path, error)) << error;
        Picture p;
        int n = 0;
        // The final 4 asks for four channels whatever the file holds, which At relies on; `n`
        // receives the file's own count and is not used.
        uint8_t* data = stbi_load(path.c_str(), &p.w, &p.h, &n, 4);
        if (data) p.rgba.assign(data, data + static_cast<size_t>(p.w) * p.h * 4);
        stbi_image_free(data);
        return p;
    }
    fs::Object& Flat(fs::Scene& s, const char* name, fs::Vec3 at, fs::Color32 color, int layer = 0) {
        fs::Object& o = s.Create(name);
        o.SetLocalPosition(at);
        o.SetLayer(layer);
        auto mat = std::make_shared<fs::Material>();
        // Unlit, so the box's colour reaches the picture without shading and can be compared with
        // the value given here.
        mat->lit = false;
        o.Add<fs::MeshRenderer>(content::Share(content::Box({1.5f, 1.5f, 1.5f}, color)), mat);
        return o;
    }

    test::TestGame game;
    fs::Interface ui;
    std::unique_ptr<fs::Window> window;
};

// Compares channel by channel and ignores alpha. With the default tolerance a red of 220 matches
// 208 to 232.
bool Near(fs::Color32 a, fs::Color32 b, int tol = 12) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

TEST_F(OffscreenTest, MeshesSkyCullingAndInterfaceReachThePicture) {
    fs::Camera* cam = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        s.System<fs::Environment>().fog = false;
        Flat(s, "red", {0, 0, 6}, {220, 30, 30, 255}, 3);
        // With 60 degrees taken over the height, the focal length is 90 / tan 30, about 156
        // pixels. The box's centre then falls 3.2 / 6 x 156, about 83 pixels right of the middle,
        // which is why the test samples at 78.
        Flat(s, "green", {3.2f, 0, 6}, {30, 200, 60, 255});
        cam = &s.Create("Camera").Add<fs::Camera>();
        cam->fieldOfView = 60;
        fs::Object& canvas = s.Create("canvas");
        canvas.Add<fs::Canvas>();
        fs::Object& badge = s.Create("badge", &canvas);
        // A tenth of 320 by 180 is 32 by 18 pixels, so the sample at (10, 10) is inside the badge
        // and the sky sample at (160, 10) is well clear of it.
        fs::Place(badge, fs::anchor::TopLeft, {0, 0}, {128, 72});  // a tenth of the reference each way
        badge.Add<fs::Image>().color = {255, 200, 0, 255};
    });
    Picture p = Shot();
    ASSERT_EQ(p.w, 320);
    ASSERT_EQ(p.h, 180);
    EXPECT_TRUE(Near(p.At(160, 90), {220, 30, 30, 255})) << "the red box in the middle";
    // +X is on the right of the picture.
    const fs::Color32 right = p.At(160 + 78, 90);
    EXPECT_TRUE(Near(right, {30, 200, 60, 255})) << int(right.r) << "," << int(right.g) << "," << int(right.b);
    const fs::Color32 sky = p.At(160, 150 - 140);
    EXPECT_GT(sky.b, sky.r) << "a blue sky above";
    EXPECT_TRUE(Near(p.At(10, 10), {255, 200, 0, 255})) << "the interface is drawn over the world";

    // Clears one bit and leaves every other layer visible. The green box is on layer 0, so it must
    // survive.
    cam->cullingMask = ~fs::LayerBit(3);
    p = Shot();
    // The wider tolerance makes this check stricter: even a faded red would still count as near
    // and fail.
    EXPECT_FALSE(Near(p.At(160, 90), {220, 30, 30, 255}, 40)) << "the red box's layer is culled";
    EXPECT_TRUE(Near(p.At(160 + 78, 90), {30, 200, 60, 255}));
}

TEST_F(OffscreenTest, TextIsDrawnInItsColour) {
    game.Open(1, [&](fs::Scene& s) {
        fs::Object& canvas = s.Create("canvas");
        canvas.Add<fs::Canvas>();
        fs::Object& label = s.Create("label", &canvas);
        fs::Fill(label);
        auto& t = label.Add<fs::Text>();
        t.SetText("<color=orange>MMMM</color>");
        t.fontSize = 200;
        t.bold = true;
    });
    const Picture p = Shot();
    int orange = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) orange += Near(p.At(x, y), {255, 165, 0, 255}, 30);
    // A twentieth of 320 x 180 is 2880 pixels, more than stray edge pixels would give.
    EXPECT_GT(orange, p.w * p.h / 20) << "big orange letters fill a good part of the picture";
}

}  // namespace
