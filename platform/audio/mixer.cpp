/*
 * Turns queued commands into voices and adds those voices into a stereo block. Mix drains the
 * commands first, so what was pushed before a block counts from that block's start; then it
 * resamples and scales each voice and reports the ids of ended ones. Voices, pause and master
 * volume are touched only by Mix and Apply, so they need no lock.
 */
#include <algorithm>
#include <cmath>

#include "platform/audio/audio_local.h"

namespace fs {

void Mixer::Apply(const MixCommand& c) {
    switch (c.kind) {
        case MixCommand::Kind::Start: {
            if (!c.clip || c.clip->samples.empty()) {
                // Reporting the id lets the main thread drop a voice it already lists as playing.
                // Turning empty clips away also keeps n above 0 for the fmod in Mix.
                finished.TryPush(c.id);
                return;
            }
            if (voices_.size() >= MaxVoices) {
                // The oldest voice makes room: a new sound matters more than a fading one.
                finished.TryPush(voices_.front().id);
                voices_.erase(voices_.begin());
            }
            Voice v;
            v.id = c.id;
            v.clip = c.clip;
            v.volume = c.value;
            // The gain starts at the full volume, so the beginning of a sound is not faded in.
            v.gain = c.value;
            v.loop = c.loop;
            voices_.push_back(std::move(v));
            break;
        }
        case MixCommand::Kind::Stop:
            for (Voice& v : voices_)
                if (v.id == c.id) v.stopping = true;
            break;
        case MixCommand::Kind::Volume:
            for (Voice& v : voices_)
                if (v.id == c.id) v.volume = c.value;
            break;
        case MixCommand::Kind::Pause: paused_ = c.value != 0; break;
        case MixCommand::Kind::Master: master_ = c.value; break;
    }
}

void Mixer::Mix(float* out, int frames) {
    while (auto c = commands.TryPop()) Apply(*c);
    // Commands are applied even during a pause, but positions and gains stand still, so a voice
    // stopped then fades out after the resume.
    if (paused_ || frames <= 0) return;
    const float inv = 1.0f / frames;
    for (Voice& v : voices_) {
        const AudioClip& clip = *v.clip;
        const size_t n = clip.samples.size();
        // A 24000 Hz clip moves 0.5 samples per output frame, so every second frame falls halfway
        // between two samples.
        const double step = static_cast<double>(clip.sampleRate) / Audio::SampleRate;
        // Volume changes (and stops) glide over the block, so they never click.
        const float target = v.stopping ? 0.0f : v.volume;
        const float g0 = v.gain * masterGain_, g1 = target * master_;
        const float* s = clip.samples.data();
        double pos = v.position;
        bool ended = false;
        for (int i = 0; i < frames; ++i) {
            size_t k = static_cast<size_t>(pos);
            if (k >= n) {
                if (!v.loop) {
                    ended = true;
                    break;
                }
                // fmod keeps the overshoot, so a loop does not drift: with n = 100, position 100.5
                // goes on at 0.5.
                pos = std::fmod(pos, static_cast<double>(n));
                k = static_cast<size_t>(pos);
            }
            const float frac = static_cast<float>(pos - k);
            const float a = s[k];
            const float b = k + 1 < n ? s[k + 1] : (v.loop ? s[0] : 0.0f);
            const float g = g0 + (g1 - g0) * (i * inv);
            const float x = (a + (b - a) * frac) * g;
            out[2 * i] += x;
            out[2 * i + 1] += x;
            pos += step;
        }
        v.position = pos;
        v.gain = target;
        if (ended || v.stopping) {
            finished.TryPush(v.id);
            // The empty clip marks the voice for the erase_if below; erasing here would upset the
            // loop over voices_.
            v.clip.reset();
        }
    }
    masterGain_ = master_;
    std::erase_if(voices_, [](const Voice& v) { return !v.clip; });
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace fs
