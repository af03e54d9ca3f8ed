// Sound: sources, the listener's pause and volume, what was played and when, and a machine with
// no sound device.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "content/sounds.h"
#include "platform/audio/audio.h"
#include "platform/core/behaviour.h"
#include "tests/support/test_game.h"

namespace {

/// A steady tone that loops: easy to hear in the mix.
fs::ClipRef Tone(const char* name, float hz, float seconds = 0.5f) {
    auto c = std::make_shared<fs::AudioClip>();
    c->name = name;
    c->samples.resize(static_cast<size_t>(seconds * c->sampleRate));
    for (size_t i = 0; i < c->samples.size(); ++i) c->samples[i] = 0.3f * std::sin(6.2831853f * hz * i / c->sampleRate);
    return c;
}

/// Loudness (RMS) of what the last `frames` frames mixed.
float Loudness(const fs::Audio& audio, int frames) {
    const auto& m = audio.mixed();
    const size_t n = std::min(m.size(), static_cast<size_t>(frames * fs::Audio::SampleRate / 40 * 2));
    double sum = 0;
    for (size_t i = m.size() - n; i < m.size(); ++i) sum += m[i] * m[i];
    return n ? static_cast<float>(std::sqrt(sum / n)) : 0;
}

class AudioTest : public ::testing::Test {
protected:
    fs::AudioSource& Source(fs::Scene& s, const char* name, fs::ClipRef clip, bool loop) {
        auto& src = s.Create(name).Add<fs::AudioSource>();
        src.clip = std::move(clip);
        src.loop = loop;
        return src;
    }
    test::TestGame game;
};

TEST_F(AudioTest, TheListenersPauseSilencesEverySourceAndUnpauseResumesThem) {
    fs::AudioSource *siren = nullptr, *music = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        siren = &Source(s, "syrenSound", Tone("siren", 700), true);
        music = &Source(s, "bgSoundCalm", Tone("calm", 220), true);
    });
    game.Frames(1);
    siren->Play();
    music->Play();
    game.Frames(8);
    const float playing = Loudness(game.audio(), 4);
    EXPECT_GT(playing, 0.1f);

    game.audio().SetPaused(true);
    game.Frames(1);  // the pause glides in within a block
    game.Frames(8);
    EXPECT_EQ(Loudness(game.audio(), 8), 0.0f);
    EXPECT_TRUE(siren->isPlaying()) << "paused sources still count as playing";

    game.audio().SetPaused(false);
    game.Frames(8);
    EXPECT_NEAR(Loudness(game.audio(), 4), playing, playing * 0.1f);

    // Master volume scales everything; a source's own volume of 0 silences only it.
    game.audio().SetVolume(0.5f);
    game.Frames(8);
    EXPECT_NEAR(Loudness(game.audio(), 4), playing * 0.5f, playing * 0.06f);
    game.audio().SetVolume(1);
    siren->SetVolume(0);
    music->SetVolume(0);
    game.Frames(8);
    EXPECT_EQ(Loudness(game.audio(), 4), 0.0f);
}

/// Fires 0.2 s after it starts, as the rifle's trigger delay does.
class Trigger : public fs::Behaviour {
public:
    fs::ClipRef shot;
    void Start() override {
        Invoke([this] { object().Get<fs::AudioSource>()->PlayOneShot(shot); }, 0.2);
    }
};

TEST_F(AudioTest, WhatWasPlayedIsRecordedWithItsTime) {
    game.Open(1, [&](fs::Scene& s) {
        fs::Object& gun = s.Create("gunSounds");
        gun.Add<fs::AudioSource>();
        gun.Add<Trigger>().shot = content::RifleShot();
    });
    game.Seconds(1);
    const auto shot = game.audio().FindPlay("rifle_shot", 0.2);
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->source, "gunSounds");
    EXPECT_TRUE(shot->oneShot);
    EXPECT_FALSE(game.audio().FindPlay("rifle_shot", 0.5).has_value());
    EXPECT_FALSE(game.audio().FindPlay("rifle_reload", 0.2).has_value());
}

TEST_F(AudioTest, ClipsEndLoopsGoOnAndHidingStopsASource) {
    fs::AudioSource *click = nullptr, *loop = nullptr, *music = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        click = &Source(s, "click", Tone("click", 1000, 0.1f), false);
        loop = &Source(s, "loop", Tone("loop", 300, 0.1f), true);
        music = &Source(s, "Music", Tone("menu", 220, 0.1f), true);
        music->playOnAwake = true;
    });
    game.Frames(1);
    EXPECT_TRUE(music->isPlaying()) << "play on awake";
    click->Play();
    loop->Play();
    game.Frames(1);
    EXPECT_TRUE(click->isPlaying());
    game.Frames(10);  // a quarter second: the 0.1 s click has ended, the loop goes on
    EXPECT_FALSE(click->isPlaying());
    EXPECT_TRUE(loop->isPlaying());
    loop->Stop();
    EXPECT_FALSE(loop->isPlaying());

    // The music object hidden when music is off: silent; shown again: it plays again.
    music->object().Hide();
    EXPECT_FALSE(music->isPlaying());
    music->object().Show();
    EXPECT_TRUE(music->isPlaying());
}

TEST(AudioDevice, AFailureToOpenLeavesTheGameRunningSilently) {
    // No such driver: opening fails as it does on a machine without a sound card.
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    fs::Console console;
    auto audio = fs::Audio::OpenDevice(console);
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(audio, nullptr);
    EXPECT_FALSE(audio->deviceOpen());
    int lines = 0;
    for (const auto& l : console.AllLines()) lines += l.rfind("audio:", 0) == 0;
    EXPECT_EQ(lines, 1) << "one console line says so";

    // The game goes on: sources play (silently), end and report as the game expects.
    const auto clip = Tone("shot", 500, 0.1f);
    const auto id = audio->Start(clip, 1, false, {"shot"});
    EXPECT_TRUE(audio->IsPlaying(id));
    for (int i = 0; i < 10; ++i) audio->Update(0.025);
    EXPECT_FALSE(audio->IsPlaying(id));
    EXPECT_EQ(audio->played().size(), 1u);
}

TEST(AudioDevice, OpeningInTheBackgroundHoldsUpNothingAndTheDeviceTakesOverTheSoundsPlaying) {
    const struct {
        const char* driver;
        bool opens;
    } rows[] = {{"dummy", true}, {"no-such-driver", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.driver);
        ::setenv("SDL_AUDIODRIVER", row.driver, 1);
        fs::Console console;
        auto audio = fs::Audio::OpenDeviceInBackground(console);
        // Nothing is opened before the first frame: a sound started then plays on (silently).
        EXPECT_FALSE(audio->deviceOpen());
        const auto music = audio->Start(Tone("music", 300, 0.5f), 1, true, {"music"});
        for (int i = 0; i < 200 && audio->description().find("opening") != std::string::npos; ++i) {
            audio->Update(0.025);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::unsetenv("SDL_AUDIODRIVER");
        EXPECT_EQ(audio->deviceOpen(), row.opens);
        EXPECT_TRUE(audio->IsPlaying(music));
        int lines = 0;
        for (const auto& l : console.AllLines()) lines += l.rfind("audio:", 0) == 0;
        EXPECT_EQ(lines, 1) << "one console line says how it went";
        // A short clip still ends, on the device's thread or in memory.
        const auto shot = audio->Start(Tone("shot", 500, 0.05f), 1, false, {"shot"});
        for (int i = 0; i < 200 && audio->IsPlaying(shot); ++i) {
            audio->Update(0.025);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_FALSE(audio->IsPlaying(shot));
    }
}

TEST(Sounds, EverySynthesisedClipIsSoundAndLoopsCloseUp) {
    const fs::ClipRef clips[] = {content::RifleShot(),   content::RifleReload(),     content::ZoomIn(),
                                 content::ZoomOut(),     content::EnemyGunfire(),    content::SirenLoop(),
                                 content::CalmMusic(),   content::AlarmMusic(),      content::CompletionSting(),
                                 content::FailureSting(), content::Attack(),          content::PlayerHit(),
                                 content::Death(),       content::HeadshotDing(),    content::BulletWhoosh(),
                                 content::TypingTick(),  content::ButtonClick(),     content::MenuMusic()};
    for (const auto& c : clips) {
        SCOPED_TRACE(c->name);
        ASSERT_FALSE(c->samples.empty());
        float peak = 0;
        for (float v : c->samples) {
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 1.0f);
    }
    // The siren's loop point: the last sample runs on into the first no harder than any two
    // neighbouring samples inside the loop do.
    const fs::ClipRef sirenClip = content::SirenLoop();
    const auto& siren = sirenClip->samples;
    float steepest = 0;
    for (size_t i = 1; i < siren.size(); ++i) steepest = std::max(steepest, std::abs(siren[i] - siren[i - 1]));
    EXPECT_LE(std::abs(siren.front() - siren.back()), steepest * 1.05f);
}

}  // namespace
