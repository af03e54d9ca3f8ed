#pragma once
// Sound: clips (PCM), sources on scene objects (play, play one clip once, stop, volume, loop, is
// playing) and the global listener (pause all, master volume 0 to 1), mixed by the game's own
// mixer.
//
// The mixer runs on the sound device's thread when a device is open; the game talks to it only
// through a bounded queue of commands and hears back through another (voices that ended). Without
// a device (headless and offscreen runs, or a machine with no sound card) the same mixer runs on
// the main thread after every frame and mixes into memory. Either way every clip started is
// recorded with its game time, so a test can ask "was the shot sound played at 0.2 s?".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"

namespace fs {

class Console;

/// A sound: mono samples from -1 to 1.
struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    std::vector<float> samples;
    /// Seconds.
    double length() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0; }
};
using ClipRef = std::shared_ptr<const AudioClip>;

/// A clip that was started.
struct PlayRecord {
    std::string clip;
    std::string source;       ///< the source's object name
    double time = 0;          ///< game seconds
    double unscaledTime = 0;  ///< real seconds since the start
    float volume = 1;
    bool loop = false;
    bool oneShot = false;
};

class Mixer;

class Audio {
public:
    static constexpr int SampleRate = 48000;
    using VoiceId = uint32_t;

    /// Opens the sound device (SDL2). When it cannot be opened it says so in one console line
    /// and mixes into memory: the game goes on silent.
    static std::unique_ptr<Audio> OpenDevice(Console& console);
    /// The same, without holding up the game: the device is opened on a thread of its own from
    /// the first Update (after the first frame is shown), and takes over the mix at the Update
    /// after it opened. Until then sounds play on, silently, as in memory.
    static std::unique_ptr<Audio> OpenDeviceInBackground(Console& console);
    /// Mixes into memory only (headless, offscreen, tests); keeps at least the last `keepSeconds`
    /// of output (and at most a quarter more).
    static std::unique_ptr<Audio> OpenMemory(Console& console, double keepSeconds = 30);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // --- the listener ---------------------------------------------------------------------------
    /// Pauses every source (they resume where they were).
    void SetPaused(bool on);
    bool paused() const { return paused_; }
    /// Master volume, clamped to 0..1.
    void SetVolume(float v);
    float volume() const { return volume_; }
    /// Silences the output whatever the pause and the master volume say, and gives it back as
    /// they stand when lifted (the window is away).
    void SetMuted(bool on);
    bool muted() const { return muted_; }

    // --- voices (AudioSource uses these) -----------------------------------------------------------
    VoiceId Start(const ClipRef& clip, float volume, bool loop, const PlayRecord& record);
    void Stop(VoiceId id);
    void SetVoiceVolume(VoiceId id, float volume);
    /// Started and neither stopped nor ended.
    bool IsPlaying(VoiceId id) const;

    /// After every frame: learns which voices ended; in memory, mixes `realSeconds` of sound.
    void Update(double realSeconds);

    // --- what was played ----------------------------------------------------------------------------
    const std::vector<PlayRecord>& played() const { return played_; }
    /// The first start of `clip` within `tolerance` seconds of game time `time`, if any.
    std::optional<PlayRecord> FindPlay(std::string_view clip, double time, double tolerance = 0.03) const;
    /// Interleaved stereo samples mixed into memory since the last ClearMixed (memory mode).
    const std::vector<float>& mixed() const { return mixed_; }
    void ClearMixed() { mixed_.clear(); }

    bool deviceOpen() const { return device_ != 0; }
    /// "pulseaudio, 48000 Hz stereo", or "memory (no sound device)".
    const std::string& description() const { return description_; }
    Mixer& mixer() { return *mixer_; }

private:
    explicit Audio(Console& console);
    /// Opens an SDL device fed by `mixer`, paused; 0 with `message` saying why when it cannot.
    static uint32_t OpenSdlDevice(Mixer& mixer, std::string& description, std::string& message);
    /// Starts the background opening, or takes the device over once it has opened.
    void FollowOpening();
    void CloseDevice(uint32_t device);

    Console& console_;
    std::unique_ptr<Mixer> mixer_;
    uint32_t device_ = 0;
    struct Opening;  // the background opening, while there is one
    std::unique_ptr<Opening> opening_;
    std::string description_;
    bool paused_ = false;
    float volume_ = 1;
    bool muted_ = false;
    VoiceId nextId_ = 1;
    std::vector<VoiceId> playing_;
    std::vector<PlayRecord> played_;
    std::vector<float> mixed_;
    size_t keepSamples_ = 0;
    double pendingFrames_ = 0;
    std::vector<float> scratch_;
};

/// Plays clips from a scene object. Hiding the object stops it; a playOnAwake source starts its
/// clip each time its object is shown (a music object hidden when music is off falls silent), the
/// first time once its scene is built.
/// What an `AudioSource` starts with, all of it defaulted (`{.clip = music, .loop = true}`).
struct AudioSourceDef {
    ClipRef clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1;  ///< 0..1
};

class AudioSource : public Behaviour {
public:
    explicit AudioSource(AudioSourceDef def = {});

    ClipRef clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    /// 0..1; applies at once to what is playing, one-shots included.
    void SetVolume(float v);

    /// Starts `clip` from the beginning (again, if it was playing).
    void Play();
    /// Plays `c` once over whatever plays, at volume × volumeScale.
    void PlayOneShot(const ClipRef& c, float volumeScale = 1);
    /// Stops the clip and every one-shot.
    void Stop();
    /// True while `clip` plays (one-shots do not count).
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

protected:
    void OnDetached() override { Stop(); }

private:
    Audio* audio() const;
    PlayRecord Record(const ClipRef& c, bool oneShot) const;
    float volume_ = 1;
    Audio::VoiceId main_ = 0;
    struct Shot {
        Audio::VoiceId id;
        float scale;
    };
    std::vector<Shot> shots_;
};

}  // namespace fs
