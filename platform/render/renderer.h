#pragma once
// Renderers: step 10 of the frame. Both decide what to show the same way (frame_view.h); the
// OpenGL one draws it (made by the window, window.h), the headless one only records it, so tests
// can ask which objects a frame drew and through which camera.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/frame_view.h"

namespace fs {

class Interface;

/// A picture in memory: width × height RGBA bytes, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};
/// Writes a picture as a PNG; false with the reason.
bool SavePng(const std::string& path, const Picture& picture, std::string& error);

/// What the last frame showed.
struct FrameRecord {
    int64_t frame = -1;            ///< the engine's frame count when it was drawn
    std::string camera;            ///< name of the camera's object, "" when none was shown
    std::vector<std::string> objects;  ///< names of the objects whose meshes were drawn
    std::vector<std::string> widgets;  ///< names of the widget objects drawn, in drawing order
    int trails = 0;
    int particleBursts = 0;
    int64_t triangles = 0;  ///< of the world, sent to be drawn after culling (0 when headless)
    bool Drew(const std::string& name) const;
    bool ShowedWidget(const std::string& name) const;
};

class Renderer : public FrameRenderer {
public:
    /// The last frame drawn.
    const FrameRecord& lastFrame() const { return record_; }
    /// Saves the last frame as a PNG; false with the reason when it cannot.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
    /// The last frame drawn, in memory; false with the reason when there is none.
    virtual bool ReadFrame(Picture& out, std::string& error) = 0;
    /// "OpenGL 4.5 (Core Profile) Mesa ..." or "headless".
    virtual std::string description() const = 0;

protected:
    /// Fills the record from a collected frame and the interface's layout.
    void Record(Engine& engine, const FrameView& view, const Interface* ui);
    FrameRecord record_;
};

/// Draws nothing and records what it would draw, for the interface's picture (1280x720 unless told).
class HeadlessRenderer : public Renderer {
public:
    /// `ui` (may be null) is laid out for the record.
    explicit HeadlessRenderer(Interface* ui) : ui_(ui) {}
    void Render(Engine& engine) override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    bool ReadFrame(Picture& out, std::string& error) override;
    std::string description() const override { return "headless (nothing is drawn)"; }

private:
    Interface* ui_;
    FrameView view_;
};

}  // namespace fs
