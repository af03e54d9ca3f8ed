// The sound device: SDL2's audio callback pulls from the mixer on the device's thread.

#include <SDL.h>

#include <cstring>
#include <string>

#include "platform/audio/audio_local.h"
#include "platform/console/console.h"

namespace fs {
namespace {
// Mix adds to what is already in the buffer, so the buffer is cleared first. With no voices
// playing, the zeros are the silence heard.
void Callback(void* user, Uint8* stream, int bytes) {
    std::memset(stream, 0, static_cast<size_t>(bytes));
    // A stereo frame is two floats, 8 bytes, so a 1024-frame buffer arrives as 8192 bytes.
    static_cast<Mixer*>(user)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * 2));
}
}  // namespace

uint32_t Audio::OpenSdlDevice(Mixer& mixer, std::string& description, std::string& message) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        message = std::string("audio: no sound (") + SDL_GetError() + "); the game plays silent";
        return 0;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    want.userdata = &mixer;
    // The final 0 allows no format changes: SDL converts for the hardware, and the callback gets
    // the float stereo it assumes. The device opens paused, so Callback waits for
    // SDL_PauseAudioDevice(device, 0).
    const uint32_t device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        const char* driver = SDL_GetCurrentAudioDriver();
        message = std::string("audio: no sound device (") + (driver ? driver : "no driver") + ": " + SDL_GetError() +
                  "); the game plays silent";
        // Comes after the driver name and error are read, and balances the SDL_InitSubSystem
        // above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    description = std::string(SDL_GetCurrentAudioDriver()) + ", " + std::to_string(have.freq) + " Hz stereo";
    message = "audio: driver " + description;
    return device;
}

std::unique_ptr<Audio> Audio::OpenDevice(Console& console) {
    std::unique_ptr<Audio> a(new Audio(console));
    std::string message;
    a->device_ = OpenSdlDevice(*a->mixer_, a->description_, message);
    console.Log(message);
    if (a->device_ == 0) {
        a->description_ = "memory (no sound device)";
        return a;
    }
    SDL_PauseAudioDevice(a->device_, 0);
    return a;
}

std::unique_ptr<Audio> Audio::OpenDeviceInBackground(Console& console) {
    std::unique_ptr<Audio> a(new Audio(console));
    a->description_ = "memory (the sound device is opening)";
    a->opening_ = std::make_unique<Opening>();
    return a;
}

void Audio::FollowOpening() {
    Opening& o = *opening_;
    if (!o.started) {
        // Only now, with the window and its first frame done: SDL's own start-up is not made to
        // run on two threads at once.
        o.started = true;
        // The thread writes through `o`, so the Opening must outlive it: it is freed only after a
        // join. `done` is set last, so whoever sees it true also sees the finished device and
        // strings.
        o.thread = std::thread([&o, mixer = mixer_.get()] {
            o.device = OpenSdlDevice(*mixer, o.description, o.message);
            o.done = true;
        });
        return;
    }
    if (!o.done) return;
    o.thread.join();
    console_.Log(o.message);
    // From here the device's thread mixes: this thread mixed last, in the Update before.
    device_ = o.device;
    description_ = device_ ? o.description : "memory (no sound device)";
    if (device_) SDL_PauseAudioDevice(device_, 0);
    // Frees what `o` refers to, so the message and description are taken before this.
    opening_.reset();
}

void Audio::CloseDevice(uint32_t device) {
    // Once this returns the callback no longer runs, so the mixer may then be destroyed.
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::~Audio() {
    if (opening_ && opening_->thread.joinable()) {
        // Waits for an opening still in progress. Its device has not reached device_ yet, so it is
        // closed from here.
        opening_->thread.join();
        if (opening_->device) CloseDevice(opening_->device);
    }
    if (device_) CloseDevice(device_);
}

}  // namespace fs
