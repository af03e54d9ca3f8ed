// Synthesis from a few plain parts: oscillators, noise, exponential envelopes and two-pole
// filters, mixed into a buffer. Sample rate 48 kHz throughout.

#include "content/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace content {
namespace {

constexpr float Rate = 48000;
constexpr float TwoPi = 6.28318530718f;

using Buffer = std::vector<float>;

Buffer Make(float seconds) { return Buffer(static_cast<size_t>(seconds * Rate), 0.0f); }

fs::ClipRef Finish(const char* name, Buffer b, float peak = 0.9f) {
    float m = 0;
    for (float v : b) m = std::max(m, std::abs(v));
    if (m > 0)
        for (float& v : b) v *= peak / m;
    auto c = std::make_shared<fs::AudioClip>();
    c->name = name;
    c->sampleRate = static_cast<int>(Rate);
    c->samples = std::move(b);
    return c;
}

/// A repeatable noise source.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed * 2654435761u + 1) {}
    float operator()() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state & 0xFFFFFF) / float(0x800000) - 1.0f;
    }
};

/// A two-pole filter (low-pass, high-pass or band-pass) that can be retuned per sample.
struct Filter {
    enum Kind { Low, High, Band } kind;
    float b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Filter(Kind k, float freq, float q = 0.707f) : kind(k) { Tune(freq, q); }
    void Tune(float freq, float q = 0.707f) {
        freq = std::clamp(freq, 10.0f, Rate * 0.45f);
        const float w = TwoPi * freq / Rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
        float n0, n1, n2;
        if (kind == Low) n0 = (1 - c) / 2, n1 = 1 - c, n2 = (1 - c) / 2;
        else if (kind == High) n0 = (1 + c) / 2, n1 = -(1 + c), n2 = (1 + c) / 2;
        else n0 = alpha, n1 = 0, n2 = -alpha;
        const float a0 = 1 + alpha;
        b0 = n0 / a0, b1 = n1 / a0, b2 = n2 / a0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    }
    float operator()(float x) {
        const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

float Decay(float t, float seconds) { return std::exp(-t / seconds); }
float Attack(float t, float seconds) { return seconds > 0 ? std::min(1.0f, t / seconds) : 1.0f; }
float NoteHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12); }

/// Adds `src` into `dst` from `at` seconds, scaled.
void Mix(Buffer& dst, const Buffer& src, float at, float gain = 1) {
    const size_t off = static_cast<size_t>(at * Rate);
    for (size_t i = 0; i < src.size() && off + i < dst.size(); ++i) dst[off + i] += src[i] * gain;
}

/// Adds quieter, darker copies after the sound: the street bouncing it back.
void Echo(Buffer& b, std::initializer_list<std::pair<float, float>> taps, float darkness) {
    const Buffer dry = b;
    for (auto [delay, gain] : taps) {
        Filter lp(Filter::Low, darkness);
        const size_t off = static_cast<size_t>(delay * Rate);
        for (size_t i = 0; i + off < b.size(); ++i) b[i + off] += lp(dry[i]) * gain;
    }
}

/// A gunshot: a noise crack through a closing low-pass, a falling low sine, a short body.
Buffer Shot(float length, float crackBright, float boomHz, float boomGain, uint32_t seed) {
    Buffer b = Make(length);
    Noise n(seed);
    Filter lp(Filter::Low, crackBright), hp(Filter::High, 120);
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = i / Rate;
        lp.Tune(crackBright * Decay(t, 0.05f) + 500);
        const float crack = lp(n()) * (Decay(t, 0.018f) * 1.0f + Decay(t, 0.16f) * 0.35f);
        phase += TwoPi * (boomHz * (1 + 1.5f * Decay(t, 0.03f))) / Rate;
        const float boom = std::sin(phase) * Decay(t, 0.12f) * boomGain * Attack(t, 0.002f);
        b[i] = hp(crack + boom);
    }
    return b;
}

/// A metallic click: a band of noise and two short rings.
Buffer Click(float length, float ring1, float ring2, float noiseHz, float gain, uint32_t seed) {
    Buffer b = Make(length);
    Noise n(seed);
    Filter bp(Filter::Band, noiseHz, 1.2f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = i / Rate;
        const float noise = bp(n()) * Decay(t, 0.004f) * 2.5f;
        const float rings = (std::sin(TwoPi * ring1 * t) * 0.6f + std::sin(TwoPi * ring2 * t) * 0.4f) * Decay(t, 0.012f);
        b[i] = (noise + rings) * gain * Attack(t, 0.0005f);
    }
    return b;
}

// --- instruments for the music ---------------------------------------------------------------------

/// A soft pad: three detuned saws through a low-pass, slow in and out.
void Pad(Buffer& b, float at, float dur, float midi, float gain, float cutoff = 1400) {
    Buffer v = Make(dur + 0.6f);
    Filter lp(Filter::Low, cutoff);
    const float f = NoteHz(midi);
    float p[3] = {0, 0.33f, 0.67f};
    const float det[3] = {0.996f, 1.0f, 1.0045f};
    for (size_t i = 0; i < v.size(); ++i) {
        const float t = i / Rate;
        float s = 0;
        for (int k = 0; k < 3; ++k) {
            p[k] += f * det[k] / Rate;
            p[k] -= std::floor(p[k]);
            s += 2 * p[k] - 1;
        }
        const float env = Attack(t, 0.35f) * (t < dur ? 1.0f : Decay(t - dur, 0.18f));
        v[i] = lp(s / 3) * env;
    }
    Mix(b, v, at, gain);
}

/// A plucked string (Karplus-Strong): warm and short.
void Pluck(Buffer& b, float at, float midi, float gain, float length = 1.2f, uint32_t seed = 7) {
    const float f = NoteHz(midi);
    const size_t period = std::max<size_t>(2, static_cast<size_t>(Rate / f));
    Buffer ring(period);
    Noise n(seed + static_cast<uint32_t>(midi));
    for (float& x : ring) x = n();
    Buffer v = Make(length);
    size_t k = 0;
    float last = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const float x = ring[k];
        const float next = ring[(k + 1) % period];
        ring[k] = 0.497f * (x + next);
        last = x;
        v[i] = last;
        k = (k + 1) % period;
    }
    Mix(b, v, at, gain);
}

/// A round bass note (sine with a little second harmonic).
void Bass(Buffer& b, float at, float dur, float midi, float gain) {
    Buffer v = Make(dur + 0.1f);
    const float f = NoteHz(midi);
    for (size_t i = 0; i < v.size(); ++i) {
        const float t = i / Rate;
        const float env = Attack(t, 0.01f) * (t < dur ? Decay(t, dur * 1.5f) : Decay(t - dur, 0.03f) * Decay(dur, dur * 1.5f));
        v[i] = (std::sin(TwoPi * f * t) + 0.25f * std::sin(2 * TwoPi * f * t)) * env;
    }
    Mix(b, v, at, gain);
}

/// A bell or mallet: inharmonic partials that die away, the high ones first.
void Bell(Buffer& b, float at, float midi, float gain, float length = 1.6f) {
    Buffer v = Make(length);
    const float f = NoteHz(midi);
    const float ratio[4] = {1, 2.76f, 5.40f, 8.93f}, amp[4] = {1, 0.45f, 0.25f, 0.12f}, life[4] = {0.9f, 0.4f, 0.2f, 0.1f};
    for (size_t i = 0; i < v.size(); ++i) {
        const float t = i / Rate;
        float s = 0;
        for (int k = 0; k < 4; ++k) s += std::sin(TwoPi * f * ratio[k] * t) * amp[k] * Decay(t, life[k] * length / 1.6f);
        v[i] = s * Attack(t, 0.002f);
    }
    Mix(b, v, at, gain);
}

/// A brass-like note: a saw whose low-pass opens with the attack.
void Brass(Buffer& b, float at, float dur, float midi, float gain, float vibrato = 0) {
    Buffer v = Make(dur + 0.3f);
    Filter lp(Filter::Low, 800);
    const float f = NoteHz(midi);
    float p = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const float t = i / Rate;
        const float vib = 1 + vibrato * std::sin(TwoPi * 5.5f * t) * std::min(1.0f, t / 0.3f);
        p += f * vib / Rate;
        p -= std::floor(p);
        const float env = Attack(t, 0.04f) * (t < dur ? 1.0f - 0.25f * std::min(1.0f, t / dur) : 0.75f * Decay(t - dur, 0.08f));
        lp.Tune(600 + 3200 * env);
        v[i] = lp(2 * p - 1) * env;
    }
    Mix(b, v, at, gain);
}

void Kick(Buffer& b, float at, float gain) {
    Buffer v = Make(0.35f);
    float phase = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const float t = i / Rate;
        phase += TwoPi * (48 + 110 * Decay(t, 0.03f)) / Rate;
        v[i] = std::sin(phase) * Decay(t, 0.11f);
    }
    Mix(b, v, at, gain);
}

void Snare(Buffer& b, float at, float gain, uint32_t seed) {
    Buffer v = Make(0.25f);
    Noise n(seed);
    Filter hp(Filter::High, 900);
    for (size_t i = 0; i < v.size(); ++i) {
        const float t = i / Rate;
        v[i] = hp(n()) * Decay(t, 0.06f) * 0.8f + std::sin(TwoPi * 190 * t) * Decay(t, 0.04f) * 0.5f;
    }
    Mix(b, v, at, gain);
}

void Hat(Buffer& b, float at, float gain, uint32_t seed) {
    Buffer v = Make(0.06f);
    Noise n(seed);
    Filter hp(Filter::High, 7000);
    for (size_t i = 0; i < v.size(); ++i) v[i] = hp(n()) * Decay(i / Rate, 0.012f);
    Mix(b, v, at, gain);
}

/// One chord of a progression: root and the notes above it.
struct Chord {
    float root;
    float third;
    float fifth;
};

}  // namespace

fs::ClipRef RifleShot() {
    Buffer b = Make(1.6f);
    Mix(b, Shot(1.4f, 9000, 55, 0.9f, 11), 0);
    // The town answers: a near wall, a far street.
    Echo(b, {{0.09f, 0.32f}, {0.21f, 0.2f}, {0.43f, 0.12f}, {0.71f, 0.06f}}, 1600);
    return Finish("rifle_shot", std::move(b), 0.95f);
}

fs::ClipRef RifleReload() {
    Buffer b = Make(1.0f);
    Mix(b, Click(0.09f, 1900, 3300, 3200, 0.8f, 1), 0.04f);   // bolt handle up
    // The bolt slides back: a scrape of band-passed noise.
    Buffer slide = Make(0.14f);
    Noise n(5);
    Filter bp(Filter::Band, 2500, 0.8f);
    for (size_t i = 0; i < slide.size(); ++i) {
        const float t = i / Rate;
        bp.Tune(1800 + 2600 * t / 0.14f, 0.9f);
        slide[i] = bp(n()) * std::sin(3.14159f * t / 0.14f) * 0.9f;
    }
    Mix(b, slide, 0.2f);
    Mix(b, Click(0.08f, 1500, 2700, 2600, 1.0f, 2), 0.36f);   // back stop
    Mix(b, slide, 0.55f, 0.8f);                                 // forward
    Mix(b, Click(0.1f, 1200, 2300, 2100, 1.1f, 3), 0.7f);     // chambered
    Mix(b, Click(0.08f, 2100, 3600, 3400, 0.7f, 4), 0.84f);   // handle down
    return Finish("rifle_reload", std::move(b), 0.8f);
}

fs::ClipRef ZoomIn() { return Finish("zoom_in", Click(0.08f, 2600, 4200, 4000, 1, 21), 0.6f); }
fs::ClipRef ZoomOut() { return Finish("zoom_out", Click(0.08f, 2000, 3300, 3100, 1, 22), 0.6f); }

fs::ClipRef EnemyGunfire() {
    // Two bursts from across the town: farther, duller and quicker than the rifle.
    Buffer b = Make(2.0f);
    const float times[] = {0.0f, 0.095f, 0.19f, 0.29f, 0.38f, 1.05f, 1.14f, 1.24f, 1.33f};
    uint32_t seed = 40;
    for (float t : times) {
        Mix(b, Shot(0.5f, 3200, 70, 0.5f, seed), t, 0.8f + 0.2f * ((seed * 37) % 10) / 10.0f);
        ++seed;
    }
    Echo(b, {{0.12f, 0.25f}, {0.3f, 0.12f}}, 900);
    return Finish("enemy_gunfire", std::move(b), 0.7f);
}

fs::ClipRef SirenLoop() {
    // One slow rise and fall every two seconds; the pitch's phase is made to close exactly at the
    // loop point, so the loop has no seam.
    const float length = 4.0f;
    Buffer b = Make(length);
    auto freq = [](float t) { return 850 + 420 * std::sin(TwoPi * t / 2.0f - 1.5708f); };
    double total = 0;
    for (size_t i = 0; i < b.size(); ++i) total += freq(i / Rate) / Rate;
    const double fix = std::round(total) / total;
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = i / Rate;
        phase += freq(t) * fix / Rate;
        const float p = static_cast<float>(phase - std::floor(phase));
        // A soft square: the siren's horn.
        b[i] = std::tanh(std::sin(TwoPi * p) * 3.0f) * 0.7f + std::sin(2 * TwoPi * p) * 0.15f;
    }
    // The horn's filter runs over the loop twice, so its state at the start is the one it has
    // at the end: the seam is as smooth as any other sample.
    Filter lp(Filter::Low, 3500);
    for (float v : b) lp(v);
    for (float& v : b) v = lp(v);
    return Finish("siren_loop", std::move(b), 0.6f);
}

fs::ClipRef CalmMusic() {
    // A minor, 72 beats a minute, eight bars of soft pads, a plucked figure and a quiet bass.
    const float beat = 60.0f / 72, bar = beat * 4;
    Buffer b = Make(bar * 8 + 1.0f);
    const Chord prog[] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62},
                          {57, 60, 64}, {53, 57, 60}, {50, 53, 57}, {52, 56, 59}};
    for (int k = 0; k < 8; ++k) {
        const Chord& c = prog[k];
        const float at = k * bar;
        for (float n : {c.root, c.third, c.fifth}) Pad(b, at, bar, n + 12, 0.16f, 1100);
        Bass(b, at, bar * 0.9f, c.root - 12, 0.35f);
        const float fig[] = {c.root + 24, c.fifth + 12, c.third + 24, c.fifth + 12};
        for (int i = 0; i < 4; ++i) Pluck(b, at + i * beat + beat * 0.5f, fig[i], 0.22f, 1.4f, static_cast<uint32_t>(k * 4 + i));
    }
    // Fold the tail of the last bar back onto the start, then cut to exactly eight bars.
    const size_t len = static_cast<size_t>(bar * 8 * Rate);
    for (size_t i = len; i < b.size(); ++i) b[i - len] += b[i];
    b.resize(len);
    return Finish("calm_music", std::move(b), 0.55f);
}

fs::ClipRef AlarmMusic() {
    // D minor, 132 beats a minute: driving eighth-note bass, drums, a brass figure.
    const float beat = 60.0f / 132, bar = beat * 4;
    Buffer b = Make(bar * 8 + 1.0f);
    const float roots[] = {50, 50, 46, 48, 50, 50, 53, 52};
    for (int k = 0; k < 8; ++k) {
        const float at = k * bar;
        for (int e = 0; e < 8; ++e) Bass(b, at + e * beat / 2, beat * 0.4f, roots[k] - 12 + (e == 7 ? 12 : 0), 0.4f);
        for (int q = 0; q < 4; ++q) {
            Kick(b, at + q * beat, q % 2 == 0 ? 0.8f : 0.5f);
            if (q % 2 == 1) Snare(b, at + q * beat, 0.35f, static_cast<uint32_t>(k * 4 + q));
        }
        for (int e = 0; e < 8; ++e) Hat(b, at + e * beat / 2 + beat / 4, 0.07f, static_cast<uint32_t>(100 + k * 8 + e));
        if (k % 2 == 0) {
            Brass(b, at, beat * 1.5f, roots[k] + 12, 0.22f);
            Brass(b, at + beat * 2, beat * 0.5f, roots[k] + 15, 0.2f);
            Brass(b, at + beat * 2.5f, beat * 1.2f, roots[k] + 13, 0.2f);
        }
        Pad(b, at, bar, roots[k] + 3, 0.06f, 900);
    }
    const size_t len = static_cast<size_t>(bar * 8 * Rate);
    for (size_t i = len; i < b.size(); ++i) b[i - len] += b[i];
    b.resize(len);
    return Finish("alarm_music", std::move(b), 0.6f);
}

fs::ClipRef CompletionSting() {
    // C major rising: C E G, then a held high C chord with a bell on top.
    Buffer b = Make(3.0f);
    const float notes[] = {60, 64, 67};
    for (int i = 0; i < 3; ++i) Brass(b, i * 0.16f, 0.14f, notes[i] + 12, 0.35f);
    for (float n : {60.0f, 64.0f, 67.0f, 72.0f}) Brass(b, 0.5f, 1.6f, n + 12, 0.22f, 0.006f);
    Bass(b, 0.5f, 1.6f, 48, 0.4f);
    Bell(b, 0.5f, 96, 0.25f, 2.0f);
    Kick(b, 0.5f, 0.6f);
    return Finish("completion_sting", std::move(b), 0.8f);
}

fs::ClipRef FailureSting() {
    // Three falling steps and a long last note that sags and wobbles.
    Buffer b = Make(3.0f);
    const float notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) Brass(b, i * 0.42f, 0.36f, notes[i] - 12, 0.4f);
    Brass(b, 1.26f, 1.3f, 64 - 12, 0.45f, 0.03f);
    Bass(b, 1.26f, 1.3f, 40, 0.4f);
    return Finish("failure_sting", std::move(b), 0.8f);
}

fs::ClipRef Attack() {
    Buffer b = Make(1.4f);
    Kick(b, 0, 1.0f);
    for (float n : {38.0f, 41.0f, 44.0f, 50.0f}) Brass(b, 0, 0.25f, n, 0.3f);
    Mix(b, Shot(0.8f, 2500, 45, 1.0f, 77), 0, 0.6f);
    Echo(b, {{0.15f, 0.3f}, {0.33f, 0.15f}}, 1200);
    return Finish("attack", std::move(b), 0.85f);
}

fs::ClipRef Blast() {
    Buffer b = Make(3.2f);
    Noise n(313);
    Filter roar(Filter::Low, 900), rumble(Filter::Low, 160);
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = i / Rate;
        // The thud falls in pitch as the fireball grows; the roar and the rumble fade behind it.
        phase += TwoPi * (38 + 70 * Decay(t, 0.08f)) / Rate;
        const float thud = std::sin(phase) * Decay(t, 0.35f) * 1.1f;
        const float fire = roar(n()) * Attack(t, 0.01f) * Decay(t, 0.45f) * 0.9f;
        const float low = rumble(n()) * Decay(t, 1.1f) * 1.6f;
        b[i] = thud + fire + low;
    }
    // Debris rattling down a moment later.
    for (int k = 0; k < 7; ++k) Mix(b, Click(0.08f, 900 + 230 * k, 2100 + 170 * k, 3000, 0.18f, 400 + k), 0.35f + 0.13f * k);
    Echo(b, {{0.21f, 0.35f}, {0.47f, 0.2f}, {0.9f, 0.1f}}, 900);
    return Finish("blast", std::move(b), 0.92f);
}

fs::ClipRef PlayerHit() {
    Buffer b = Make(1.0f);
    Noise n(91);
    Filter lp(Filter::Low, 1800);
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = i / Rate;
        phase += TwoPi * (55 + 60 * Decay(t, 0.04f)) / Rate;
        const float thump = std::sin(phase) * Decay(t, 0.09f);
        const float crunch = lp(n()) * Decay(t, 0.03f) * 0.8f;
        // The ears ring after the blow.
        const float ring = std::sin(TwoPi * 3150 * t) * 0.08f * Attack(t, 0.05f) * Decay(t, 0.35f);
        b[i] = thump + crunch + ring;
    }
    return Finish("player_hit", std::move(b), 0.85f);
}

fs::ClipRef Death() {
    Buffer b = Make(3.0f);
    Kick(b, 0.0f, 0.9f);
    Kick(b, 0.22f, 0.7f);
    Kick(b, 1.0f, 0.5f);
    Kick(b, 1.22f, 0.35f);
    Buffer drone = Make(2.6f);
    Filter lp(Filter::Low, 500);
    for (size_t i = 0; i < drone.size(); ++i) {
        const float t = i / Rate;
        const float f = 110 * std::pow(2.0f, -t / 2.6f);  // sinks by an octave
        drone[i] = lp(std::sin(TwoPi * f * t) + 0.5f * std::sin(TwoPi * f * 1.5f * t)) * Attack(t, 0.4f) * Decay(t, 1.0f);
    }
    Mix(b, drone, 0.3f, 0.5f);
    return Finish("death", std::move(b), 0.8f);
}

fs::ClipRef HeadshotDing() {
    Buffer b = Make(1.6f);
    Bell(b, 0, 88, 1.0f, 1.6f);   // E6
    Bell(b, 0.07f, 95, 0.6f, 1.4f);
    return Finish("headshot_ding", std::move(b), 0.75f);
}

fs::ClipRef BulletWhoosh() {
    // Air torn by the bullet: band-passed noise whose centre climbs as it nears and drops as it
    // passes, with a swell in loudness.
    const float length = 1.6f;
    Buffer b = Make(length);
    Noise n(61);
    Filter bp(Filter::Band, 800, 1.4f), lp(Filter::Low, 5000);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = i / Rate, u = t / length;
        const float near = std::exp(-std::pow((u - 0.55f) / 0.16f, 2.0f));
        bp.Tune(500 + 2600 * near * (u < 0.55f ? 1.0f : 0.75f), 1.2f);
        b[i] = lp(bp(n())) * (0.15f + 0.85f * near) * Attack(t, 0.05f) * (1 - std::pow(u, 6.0f));
    }
    return Finish("bullet_whoosh", std::move(b), 0.7f);
}

fs::ClipRef TypingTick() { return Finish("typing_tick", Click(0.03f, 3800, 5200, 5000, 1, 31), 0.45f); }

fs::ClipRef ButtonClick() {
    Buffer b = Make(0.07f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = i / Rate;
        const float f = 1500 - 700 * std::min(1.0f, t / 0.02f);
        b[i] = std::sin(TwoPi * f * t) * Decay(t, 0.012f) * Attack(t, 0.001f);
    }
    return Finish("button_click", std::move(b), 0.5f);
}

fs::ClipRef MenuMusic() {
    // E minor to G major, 96 beats a minute: plucked arpeggios, pads and a steady low drum.
    const float beat = 60.0f / 96, bar = beat * 4;
    Buffer b = Make(bar * 8 + 1.5f);
    const Chord prog[] = {{52, 55, 59}, {48, 52, 55}, {55, 59, 62}, {50, 54, 57},
                          {52, 55, 59}, {48, 52, 55}, {45, 48, 52}, {47, 51, 54}};
    for (int k = 0; k < 8; ++k) {
        const Chord& c = prog[k];
        const float at = k * bar;
        for (float n : {c.root, c.third, c.fifth}) Pad(b, at, bar, n + 12, 0.12f, 1500);
        Bass(b, at, beat * 1.8f, c.root - 12, 0.4f);
        Bass(b, at + beat * 2, beat * 1.8f, c.root - 12, 0.3f);
        Kick(b, at, 0.45f);
        Kick(b, at + beat * 2, 0.35f);
        const float arp[] = {c.root + 12, c.third + 12, c.fifth + 12, c.root + 24, c.fifth + 12, c.third + 12, c.root + 24, c.fifth + 24};
        for (int i = 0; i < 8; ++i) Pluck(b, at + i * beat / 2, arp[i], 0.2f, 1.0f, static_cast<uint32_t>(200 + k * 8 + i));
        if (k == 3 || k == 7) Bell(b, at + beat * 3, c.fifth + 24, 0.12f, 1.5f);
    }
    const size_t len = static_cast<size_t>(bar * 8 * Rate);
    for (size_t i = len; i < b.size(); ++i) b[i - len] += b[i];
    b.resize(len);
    return Finish("menu_music", std::move(b), 0.55f);
}

}  // namespace content
