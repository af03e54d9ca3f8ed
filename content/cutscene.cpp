/*
 * Builds animation clips in code and wraps them as states of an animator controller. A flight
 * becomes position and rotation tracks on the animated object itself; a dialog slide becomes a
 * track of eased values handed to a setter.
 */
#include "content/cutscene.h"

#include <memory>

namespace content {

fs::AnimationClipRef FlightClip(std::string name, const std::vector<FlightKey>& keys, std::string endEvent) {
    auto c = std::make_shared<fs::AnimationClip>();
    c->name = std::move(name);
    c->wrap = fs::WrapMode::Once;
    // The last key sets the length, so keys must come in time order; no keys give a length of 0.
    c->length = keys.empty() ? 0 : keys.back().time;
    fs::JointTrack self{"", {}, {}};
    for (const FlightKey& k : keys) {
        self.position.push_back({k.time, k.position});
        self.rotation.push_back({k.time, fs::LookRotation(k.lookAt - k.position)});
    }
    c->joints.push_back(std::move(self));
    if (!endEvent.empty()) c->events.push_back({c->length, std::move(endEvent)});
    return c;
}

fs::ControllerRef CutSceneFlights(const std::vector<std::vector<FlightKey>>& flights) {
    auto c = std::make_shared<fs::AnimatorController>();
    for (size_t i = 0; i < flights.size(); ++i) {
        const std::string name = "Level-" + std::to_string(i + 1);
        // The end event is left at its default, so each flight reports CutSceneEnded.
        c->states.push_back({name, FlightClip(name, flights[i])});
    }
    return c;
}

fs::ControllerRef DialogBoxSlides(std::function<void(fs::Object&, float)> set, float hidden, float shown, float seconds) {
    auto slide = [&](const char* name, float from, float to) {
        auto clip = std::make_shared<fs::AnimationClip>();
        clip->name = name;
        clip->length = seconds;
        clip->wrap = fs::WrapMode::Once;
        // Eased: quick to start, settling into place.
        std::vector<fs::Keyframe<float>> keys;
        for (int i = 0; i <= 8; ++i) {
            // At half time u = 0.5 gives e = 1 - 0.25 = 0.75: three quarters of the way is covered
            // in the first half.
            const float u = i / 8.0f, e = 1 - (1 - u) * (1 - u);
            keys.push_back({u * seconds, from + (to - from) * e});
        }
        clip->values.push_back({"slide", std::move(keys), set});
        return clip;
    };
    auto c = std::make_shared<fs::AnimatorController>();
    c->states.push_back({"SlideDialogBox", slide("SlideDialogBox", hidden, shown)});
    c->states.push_back({"SlideDialogBox -", slide("SlideDialogBox -", shown, hidden)});
    return c;
}

}  // namespace content
