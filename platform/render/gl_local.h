#pragma once
// The OpenGL renderer, private to the window that owns its context.

#include <memory>
#include <string>

#include "platform/render/renderer.h"

namespace fs {

class Console;
class Interface;

/// A renderer for the current OpenGL context (3.3 core, or ES 3.0). Null with `error` set when the
/// context lacks what it needs.
std::unique_ptr<Renderer> MakeGlRenderer(Interface& ui, Console& console, std::string& error);

/// Whether the picture is copied to the window after each frame (not when offscreen).
void SetGlPresent(Renderer& renderer, bool on);

/// Tells the renderer the size of the picture to draw, in pixels, before each frame.
void SetGlDrawableSize(Renderer& renderer, int width, int height);

}  // namespace fs
