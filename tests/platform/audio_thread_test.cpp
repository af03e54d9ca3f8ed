// The sound device's thread against the game's: commands and finished voices cross only through
// the mixer's queues. Run under ThreadSanitizer by the tsan preset.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/console/console.h"

namespace {

TEST(AudioThreads, TheDevicesMixerAndTheGameShareOnlyQueues) {
    // SDL's dummy driver runs a real mixing thread in real time, without a sound card.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::Console console;
    auto audio = fs::Audio::OpenDevice(console);
    ::unsetenv("SDL_AUDIODRIVER");
    if (!audio->deviceOpen()) GTEST_SKIP() << "no dummy audio driver here";

    auto clip = std::make_shared<fs::AudioClip>();
    clip->name = "tone";
    clip->samples.resize(4800);
    for (size_t i = 0; i < clip->samples.size(); ++i) clip->samples[i] = 0.2f * std::sin(i * 0.05f);

    std::vector<fs::Audio::VoiceId> voices;
    for (int i = 0; i < 400; ++i) {
        voices.push_back(audio->Start(clip, 0.5f, i % 3 == 0, {"tone"}));
        audio->SetVoiceVolume(voices[i / 2], 0.25f);
        if (i % 5 == 0) audio->Stop(voices[i / 3]);
        if (i % 50 == 0) audio->SetPaused(i % 100 == 0);
        audio->SetVolume((i % 10) / 10.0f);
        audio->Update(0.001);
        if (i % 20 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    audio->SetPaused(false);
    for (auto id : voices) audio->Stop(id);
    for (auto id : voices) EXPECT_FALSE(audio->IsPlaying(id));
    EXPECT_EQ(audio->played().size(), 400u);
    // A clip of a tenth of a second ends on the device's thread, and the game hears of it.
    const auto last = audio->Start(clip, 1, false, {"tone"});
    for (int i = 0; i < 400 && audio->IsPlaying(last); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        audio->Update(0);
    }
    EXPECT_FALSE(audio->IsPlaying(last));
}

}  // namespace
