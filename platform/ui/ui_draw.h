#pragma once
// Turns the laid-out widgets into textured triangles in screen pixels, batched by picture and
// clip rectangle, for the renderer to draw (the OpenGL renderer; tests read the batches).

#include <optional>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

namespace fs {

class Engine;
class Interface;

struct UiVertex {
    Vec2 position;  ///< screen pixels, top-left origin
    Vec2 uv;
    Color32 color;
};

enum class UiTexture : uint8_t { White, Sprite, Glyphs };

struct UiBatch {
    UiTexture texture = UiTexture::White;
    SpriteRef sprite;          ///< for UiTexture::Sprite
    std::optional<Rect> clip;  ///< screen pixels
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// Which canvas it belongs to (-1: the console overlay).
    int canvas = -1;
    /// Every quad of it is a solid colour without see-through: it hides what lies under it.
    bool opaque = true;
    /// Some quad shows its sprite at under three quarters of the sprite's size (it needs the
    /// sprite's smaller levels to stay smooth).
    bool minified = false;
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiBatch> batches;
    /// Batches before this one belong to camera-space canvases (drawn with the world).
    size_t cameraSpaceBatches = 0;
    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
        cameraSpaceBatches = 0;
    }
};

/// The shapes the kit draws its own widgets with (a round handle, rounded tracks, a soft glow).
struct KitSprites {
    SpriteRef circle;
    SpriteRef rounded;  ///< sliced, 12-pixel corners
    SpriteRef ring;     ///< sliced outline, for the focus
    SpriteRef glow;
};
/// Makes the kit's shapes (small; once per interface).
KitSprites MakeKitSprites();

/// Paints every laid-out widget of `ui` (call Interface::Layout first) and, when shown, the
/// developer console overlay with the console's last lines.
void PaintInterface(Interface& ui, Engine& engine, UiDrawList& out);

}  // namespace fs
