// The desktop's bridge through SDL: shared text goes onto the clipboard once SDL's video is up (a
// window, here the offscreen driver), and says it failed, with a console line, before.

#include <gtest/gtest.h>

#include "platform/bridge/bridge.h"
#include "platform/console/console.h"
#include "platform/ui/interface.h"
#include "platform/window/window.h"

// Built into gl_tests, whose leak check is off for Mesa's driver (see gl_test.cpp).

namespace {

TEST(DesktopBridge, SharingCopiesOntoTheClipboardOnceTheWindowIsUp) {
    fs::Console console;
    const auto bridge = fs::MakeDesktopBridge(console);
    EXPECT_EQ(bridge->ShareText("\"https://example.org/game\""), fs::ShareResult::Failed) << "no video yet";
    EXPECT_TRUE(console.Contains("clipboard")) << "a console line says why";
    EXPECT_EQ(bridge->HasLaunchIntent("com.farshot.duneconvoy"), std::optional<bool>(false))
        << "a desktop has no phone apps";

    fs::Interface ui;
    fs::WindowDef def;
    def.offscreen = true;
    def.width = 160;
    def.height = 90;
    const auto window = fs::Window::Open(def, ui, console);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(bridge->ShareText("\"https://example.org/game\""), fs::ShareResult::Copied);
}

}  // namespace
