/*
 * Gathers what a frame would show and keeps only names and counts of it, with no drawing. Render
 * fills view_, lays out the interface if there is one, and then has Record copy both into record_,
 * which the two name lookups search. Requests for pixels fail with a reason.
 */
#include <algorithm>

#include "platform/render/renderer.h"
#include "platform/ui/interface.h"
#include "platform/ui/widgets.h"

namespace fs {

bool FrameRecord::Drew(const std::string& name) const {
    return std::find(objects.begin(), objects.end(), name) != objects.end();
}

bool FrameRecord::ShowedWidget(const std::string& name) const {
    return std::find(widgets.begin(), widgets.end(), name) != widgets.end();
}

void Renderer::Record(Engine& engine, const FrameView& view, const Interface* ui) {
    // The names are written over last frame's strings, which keep their room: a frame of the town
    // records hundreds of names and should not allocate each of them again.
    size_t objects = 0, widgets = 0;
    auto put = [](std::vector<std::string>& list, size_t& n, const std::string& name) {
        if (n < list.size())
            list[n].assign(name);
        else
            list.push_back(name);
        ++n;
    };
    record_.frame = engine.time().frameCount();
    record_.camera.assign(view.camera ? view.camera->object().name() : "");
    for (const auto* list : {&view.opaque, &view.transparent})
        for (const WorldDraw& d : *list) put(record_.objects, objects, d.object->name());
    // put only overwrites or appends, so after a frame of five names and then one of three, slots
    // 3 and 4 still hold old names until this cuts them off.
    record_.objects.resize(objects);
    record_.trails = static_cast<int>(view.trails.size());
    record_.particleBursts = static_cast<int>(view.bursts.size());
    record_.triangles = 0;
    if (ui)
        for (const PlacedWidget& w : ui->placed()) {
            const Object& o = *w.object;
            // A placed object with none of these components is left out, and so is one whose alpha
            // is 0.001 or less.
            const bool draws = o.Get<Image>() || o.Get<Text>() || o.Get<Slider>() || o.Get<Scrollbar>() || o.Get<InputField>();
            if (draws && w.alpha > 0.001f) put(record_.widgets, widgets, o.name());
        }
    // Runs even when ui is null, so a frame without an interface ends with an empty list, not the
    // previous frame's widgets.
    record_.widgets.resize(widgets);
}

void HeadlessRenderer::Render(Engine& engine) {
    const Rect band = ui_ ? ui_->viewport() : Rect{0, 0, 1280, 720};
    // The floor of 1 keeps a viewport of zero height from dividing by zero.
    CollectFrame(engine, band.width / std::max(1.0f, band.height), view_);
    // Comes before Record, which reads the placed widgets.
    if (ui_) ui_->Layout(engine);
    Record(engine, view_, ui_);
}

bool HeadlessRenderer::ReadFrame(Picture&, std::string& error) {
    error = "a headless run draws no pictures; take them with --offscreen or in a window";
    return false;
}

bool HeadlessRenderer::SaveScreenshot(const std::string& path, std::string& error) {
    error = path + ": a headless run draws no pictures; take screenshots with --offscreen or in a window";
    return false;
}

}  // namespace fs
