#pragma once
// The mixer, private to the audio service.

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/bounded_queue.h"

namespace fs {

struct MixCommand {
    enum class Kind { Start, Stop, Volume, Pause, Master } kind = Kind::Start;
    uint32_t id = 0;
    ClipRef clip;
    float value = 0;
    bool loop = false;
};

/// Voices and the mix. Commands come in through `commands`; ids of voices that ended go out
/// through `finished`. Mix() runs on one thread at a time (the device's, or the main one).
class Mixer {
public:
    static constexpr int MaxVoices = 64;
    Mixer() : commands(4096), finished(4096) {}

    /// Adds `frames` stereo frames into `out` (interleaved; the caller zeroes it).
    void Mix(float* out, int frames);

    BoundedQueue<MixCommand> commands;
    BoundedQueue<uint32_t> finished;

private:
    struct Voice {
        uint32_t id = 0;
        ClipRef clip;
        double position = 0;  // in the clip's samples
        float volume = 1;
        float gain = 0;       // what was last applied; moves towards volume within a block
        bool loop = false;
        bool stopping = false;
    };
    void Apply(const MixCommand& c);
    std::vector<Voice> voices_;
    bool paused_ = false;
    float master_ = 1, masterGain_ = 1;
};

/// The device being opened on a thread of its own (Audio::OpenDeviceInBackground).
struct Audio::Opening {
    std::thread thread;
    std::atomic<bool> done{false};
    bool started = false;
    uint32_t device = 0;           ///< 0 when it could not be opened
    std::string description, message;
};

}  // namespace fs
