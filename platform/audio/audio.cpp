/*
 * Turns calls on scene sources into commands for the mixer and keeps the game's own view of which
 * voices sound. A source asks Audio to start a clip and holds the returned id; Audio queues the
 * command and lists the id in `playing_`. Update must run regularly: it drops the ids the mixer
 * reports as finished and, without a device, does the mixing itself. An id of 0 means no voice.
 */
#include <algorithm>
#include <cmath>

#include "platform/audio/audio_local.h"
#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace fs {

Audio::Audio(Console& console) : console_(console), mixer_(std::make_unique<Mixer>()) {}

std::unique_ptr<Audio> Audio::OpenMemory(Console& console, double keepSeconds) {
    std::unique_ptr<Audio> a(new Audio(console));
    // Doubled after the cast so the count stays even, in whole stereo frames: 30 s gives 1,440,000
    // frames, 2,880,000 samples.
    a->keepSamples_ = static_cast<size_t>(std::max(0.0, keepSeconds) * SampleRate) * 2;
    a->description_ = "memory (no sound device)";
    return a;
}

void Audio::SetPaused(bool on) {
    if (on == paused_) return;
    paused_ = on;
    mixer_->commands.TryPush({MixCommand::Kind::Pause, 0, nullptr, on ? 1.0f : 0.0f});
}

void Audio::SetVolume(float v) {
    // NaN would pass through clamp, so any value that is not finite becomes 0, infinity included.
    v = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
    if (v == volume_) return;
    volume_ = v;
    // While muted the volume is only stored; SetMuted(false) sends it later.
    if (!muted_) mixer_->commands.TryPush({MixCommand::Kind::Master, 0, nullptr, v});
}

void Audio::SetMuted(bool on) {
    if (on == muted_) return;
    muted_ = on;
    // The mute rides on the mixer's master gain, which glides, so going quiet never clicks.
    mixer_->commands.TryPush({MixCommand::Kind::Master, 0, nullptr, on ? 0.0f : volume_});
}

Audio::VoiceId Audio::Start(const ClipRef& clip, float volume, bool loop, const PlayRecord& record) {
    if (!clip) return 0;
    const VoiceId id = nextId_++;
    // Queued before it is listed or recorded, so a start refused by a full queue leaves no trace
    // but a used-up id.
    if (!mixer_->commands.TryPush({MixCommand::Kind::Start, id, clip, std::clamp(volume, 0.0f, 1.0f), loop})) {
        console_.Log("audio: too many sounds at once; " + clip->name + " is dropped");
        return 0;
    }
    playing_.push_back(id);
    played_.push_back(record);
    return id;
}

void Audio::Stop(VoiceId id) {
    if (!id) return;
    auto it = std::find(playing_.begin(), playing_.end(), id);
    if (it == playing_.end()) return;
    // Dropped at once, so IsPlaying is false without waiting for the mixer.
    playing_.erase(it);
    mixer_->commands.TryPush({MixCommand::Kind::Stop, id});
}

void Audio::SetVoiceVolume(VoiceId id, float volume) {
    if (!IsPlaying(id)) return;
    mixer_->commands.TryPush({MixCommand::Kind::Volume, id, nullptr, std::clamp(volume, 0.0f, 1.0f)});
}

bool Audio::IsPlaying(VoiceId id) const {
    return id && std::find(playing_.begin(), playing_.end(), id) != playing_.end();
}

void Audio::Update(double realSeconds) {
    // Comes first so that a device taken over here already keeps this call from mixing into
    // memory.
    if (opening_) FollowOpening();
    if (!device_) {
        pendingFrames_ += std::max(0.0, realSeconds) * SampleRate;
        const int frames = static_cast<int>(pendingFrames_);
        // The fraction of a frame is carried over: 0.0101 s is 484.8 frames, so 484 are mixed now
        // and 0.8 is added to the next call.
        pendingFrames_ -= frames;
        scratch_.assign(static_cast<size_t>(frames) * 2, 0.0f);
        mixer_->Mix(scratch_.data(), frames);
        if (keepSamples_ > 0) {
            mixed_.insert(mixed_.end(), scratch_.begin(), scratch_.end());
            // Trimmed in large steps: moving the whole record every frame would cost more than the mix.
            if (mixed_.size() > keepSamples_ + keepSamples_ / 4) mixed_.erase(mixed_.begin(), mixed_.end() - keepSamples_);
        }
    }
    while (auto id = mixer_->finished.TryPop()) std::erase(playing_, *id);
}

std::optional<PlayRecord> Audio::FindPlay(std::string_view clip, double time, double tolerance) const {
    for (const PlayRecord& r : played_)
        if (r.clip == clip && std::abs(r.time - time) <= tolerance) return r;
    return std::nullopt;
}

// --- AudioSource -------------------------------------------------------------------------------------

Audio* AudioSource::audio() const { return engine().services().audio; }

PlayRecord AudioSource::Record(const ClipRef& c, bool oneShot) const {
    PlayRecord r;
    r.clip = c ? c->name : "";
    r.source = object().name();
    r.time = engine().time().time();
    r.unscaledTime = engine().time().unscaledTime();
    // The source's own volume; a one-shot's scale is not included.
    r.volume = volume_;
    r.loop = !oneShot && loop;
    r.oneShot = oneShot;
    return r;
}

namespace {
float Loudness(float v) { return std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f); }
}  // namespace

AudioSource::AudioSource(AudioSourceDef def)
    : clip(std::move(def.clip)), loop(def.loop), playOnAwake(def.playOnAwake), volume_(Loudness(def.volume)) {}

void AudioSource::SetVolume(float v) {
    volume_ = Loudness(v);
    Audio* a = audio();
    if (!a) return;
    a->SetVoiceVolume(main_, volume_);
    // Each shot keeps its scale so it can be reapplied: at volume 0.5 a shot of scale 0.5 plays at
    // 0.25.
    for (const Shot& s : shots_) a->SetVoiceVolume(s.id, volume_ * s.scale);
}

void AudioSource::Play() {
    Audio* a = audio();
    if (!a || !isActiveAndEnabled()) return;
    // Without this the old voice would play on under the new one, its id lost.
    a->Stop(main_);
    main_ = a->Start(clip, volume_, loop, Record(clip, false));
}

void AudioSource::PlayOneShot(const ClipRef& c, float volumeScale) {
    Audio* a = audio();
    if (!a || !c || !isActiveAndEnabled()) return;
    // Forgets ended shots, which would otherwise pile up until Stop.
    std::erase_if(shots_, [&](const Shot& s) { return !a->IsPlaying(s.id); });
    const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    if (Audio::VoiceId id = a->Start(c, volume_ * scale, false, Record(c, true))) shots_.push_back({id, scale});
}

void AudioSource::Stop() {
    Audio* a = audio();
    if (!a) return;
    a->Stop(main_);
    // Cleared so that a second Stop, as when OnDetached follows OnDisable, does nothing.
    main_ = 0;
    for (const Shot& s : shots_) a->Stop(s.id);
    shots_.clear();
}

bool AudioSource::isPlaying() const {
    const Audio* a = audio();
    // `main_` keeps its id after the clip ends, so Audio's list decides.
    return a && a->IsPlaying(main_);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

}  // namespace fs
