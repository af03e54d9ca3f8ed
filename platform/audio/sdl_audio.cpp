// The sound device: SDL2's audio callback pulls from the mixer on the device's thread.

#include <SDL.h>

#include <cstring>

#include "platform/audio/audio_local.h"
#include "platform/console/console.h"

namespace fs {
namespace {
// Runs on the device's thread. The buffer is zeroed first because Mix adds to what is there and
// writes nothing while paused, so a pause comes out as silence. One stereo frame is 8 bytes: 8192
// bytes ask for 1024 frames.
void Callback(void* user, Uint8* stream, int bytes) {
    std::memset(stream, 0, static_cast<size_t>(bytes));
    static_cast<Mixer*>(user)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * 2));
}
}  // namespace

std::unique_ptr<Audio> Audio::OpenDevice(Console& console) {
    std::unique_ptr<Audio> a(new Audio(console));
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        console.Log(std::string("audio: no sound (") + SDL_GetError() + "); the game plays silent");
        a->description_ = "memory (no sound device)";
        return a;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    want.userdata = a->mixer_.get();
    // The last argument, 0, allows no changes to the format, so SDL converts where the hardware
    // differs and the callback can count on stereo floats at 48000 Hz.
    a->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (a->device_ == 0) {
        const char* driver = SDL_GetCurrentAudioDriver();
        console.Log(std::string("audio: no sound device (") + (driver ? driver : "no driver") + ": " + SDL_GetError() +
                    "); the game plays silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        a->description_ = "memory (no sound device)";
        return a;
    }
    a->description_ = std::string(SDL_GetCurrentAudioDriver()) + ", " + std::to_string(have.freq) + " Hz stereo";
    console.Log("audio: driver " + a->description_);
    // SDL opens a device paused; the callback starts running only from here.
    SDL_PauseAudioDevice(a->device_, 0);
    return a;
}

Audio::~Audio() {
    if (device_) {
        // The device closes before mixer_ is destroyed, since the callback holds a raw pointer to
        // the mixer.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

}  // namespace fs
