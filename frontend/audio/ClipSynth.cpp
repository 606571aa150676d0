#include "frontend/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <random>

namespace frontend {
namespace {

constexpr double kTau = 6.283185307179586;
constexpr std::string_view kGenerated = "gen:";

// Reproducible white noise in -1..1 (every clip sounds the same on every run).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : gen_(seed) {}
    double operator()() {
        return static_cast<double>(gen_() - gen_.min()) / static_cast<double>(gen_.max() - gen_.min()) * 2.0 -
               1.0;
    }
    bool Chance(double p) { return (operator()() + 1.0) * 0.5 < p; }

private:
    std::minstd_rand gen_;
};

// One-pole filter: Low() smooths above the cut-off, High() keeps what Low() removes.
class OnePole {
public:
    OnePole(double cutoffHz, int rate) : a_(1.0 - std::exp(-kTau * cutoffHz / rate)) {}
    double Low(double x) { return y_ += a_ * (x - y_); }
    double High(double x) { return x - Low(x); }

private:
    double a_;
    double y_ = 0.0;
};

// A strike: linear rise over `attack` seconds, then exponential fall with time constant `decay`.
double Hit(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// A held sound of `length` seconds: linear rise and fall at its ends.
double Gate(double t, double length, double attack, double release) {
    if (t < 0.0 || t > length) return 0.0;
    return std::min({1.0, t / attack, (length - t) / release});
}

// A decaying metallic ping: inharmonic partials at `hz` times the ratios.
double Ping(double t, double hz, std::initializer_list<double> ratios, double decay) {
    if (t < 0.0) return 0.0;
    double v = 0.0, weight = 1.0;
    for (double r : ratios) {
        v += weight * std::sin(kTau * hz * r * t) * std::exp(-t / (decay / r));
        weight *= 0.6;
    }
    return v * std::min(1.0, t / 0.0005);
}

// A buffer of `seconds` at `rate`, filled sample by sample from f(t).
std::vector<double> Make(int rate, double seconds, const std::function<double(double)>& f) {
    std::vector<double> out(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = f(static_cast<double>(i) / rate);
    return out;
}

// Brassy tone: harmonics falling as 1/n.
double Brass(double phase) {
    double v = 0.0;
    for (int n = 1; n <= 6; ++n) v += std::sin(phase * n) / n;
    return v;
}

std::vector<double> EngineHum(int rate) {
    // 0.5 s holds whole periods of 100 Hz and 50 Hz, so the loop is seamless.
    return Make(rate, 0.5, [](double t) {
        double v = 0.5 * std::sin(kTau * 100 * t) + 0.25 * std::sin(kTau * 200 * t + 0.3) +
                   0.12 * std::sin(kTau * 300 * t + 1.1) + 0.2 * std::sin(kTau * 50 * t);
        return std::tanh(v * 1.4) * 0.6;
    });
}

std::vector<double> Horn(int rate) {
    return Make(rate, 0.5, [](double t) {  // whole periods of 370 Hz and 466 Hz: holds as a loop
        return std::tanh((std::sin(kTau * 370 * t) + std::sin(kTau * 466 * t)) * 2.0) * 0.35;
    });
}

std::vector<double> Siren(int rate) {
    // A wail from 650 to 1300 Hz and back every 2 s; the mean pitch makes whole cycles, so it loops.
    const double period = 2.0, mean = 975.0, swing = 325.0;
    return Make(rate, period, [&](double t) {
        double phase = kTau * mean * t - swing * period * std::cos(kTau * t / period);
        double v = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        return std::tanh(v * 1.2) * 0.4;
    });
}

std::vector<double> NoiseClick(int rate) {
    Noise noise(7);
    return Make(rate, 0.015, [&](double t) {
        double env = 1.0 - t / 0.015;
        return noise() * env * env * 0.6;
    });
}

std::vector<double> Beep(int rate) {
    return Make(rate, 0.15,
                [](double t) { return std::sin(kTau * 880 * t) * Gate(t, 0.15, 0.005, 0.03) * 0.4; });
}

std::vector<double> SoftClick(int rate) {
    Noise noise(3);
    OnePole lp(4000, rate);
    return Make(rate, 0.05, [&](double t) {
        return std::sin(kTau * 1500 * t) * Hit(t, 0.0005, 0.006) +
               0.3 * lp.Low(noise()) * Hit(t, 0.0002, 0.002);
    });
}

std::vector<double> SprayShort(int rate) {
    Noise noise(11);
    OnePole hp(3000, rate), lp(9000, rate);
    return Make(rate, 0.35, [&](double t) {
        return lp.Low(hp.High(noise())) * Gate(t, 0.35, 0.015, 0.12) * (1.0 + 0.15 * std::sin(kTau * 23 * t));
    });
}

std::vector<double> SprayLong(int rate) {
    Noise noise(12);
    OnePole hp(2500, rate), lp(8500, rate), clickHp(2000, rate);
    const double rattle[] = {0.0, 0.055, 0.11, 0.17, 0.23};
    const double hissStart = 0.28;
    return Make(rate, 1.2, [&](double t) {
        double v = 0.0;
        for (double at : rattle) v += 0.8 * Ping(t - at, 3200, {1.0, 1.47}, 0.006);
        v += 0.5 * clickHp.High(noise()) * (t < 0.26 ? 1.0 : 0.0) * std::exp(-std::fmod(t, 0.055) / 0.003);
        v += lp.Low(hp.High(noise())) * Gate(t - hissStart, 1.2 - hissStart, 0.04, 0.25) * 0.9;
        return v;
    });
}

std::vector<double> Wrench(int rate) {
    Noise noise(21);
    OnePole hp(2500, rate);
    const double clicks[] = {0.0, 0.1, 0.2};
    const double loudness[] = {0.9, 1.0, 0.85};
    return Make(rate, 0.32, [&](double t) {
        double burst = hp.High(noise());
        double v = 0.0;
        for (int k = 0; k < 3; ++k) {
            double dt = t - clicks[k];
            v += loudness[k] * (Ping(dt, 2400, {1.0, 1.63}, 0.012) + 0.6 * burst * Hit(dt, 0.0003, 0.004));
        }
        return v;
    });
}

std::vector<double> Drill(int rate) {
    Noise noise(31);
    OnePole lp(1200, rate);
    const double length = 0.7;
    double phase = 0.0;
    return Make(rate, length, [&](double t) {
        double hz = 220 + 380 * std::pow(t / length, 0.7);
        phase += kTau * hz / rate;
        double whine = std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase) +
                       0.15 * std::sin(5 * phase);
        double brushes = 1.0 + 0.2 * std::sin(kTau * 30 * t);
        return (whine * brushes + 0.4 * lp.Low(noise())) * Gate(t, length, 0.04, 0.12);
    });
}

std::vector<double> Sticker(int rate) {
    Noise noise(41);
    OnePole hp(1500, rate), hissHp(4000, rate), thumpLp(800, rate);
    const double press = 0.36;
    return Make(rate, 0.5, [&](double t) {
        double v = 0.0;
        if (t < 0.3) {
            // Peeling: sparse crackles that come faster as the sticker lets go, over a thin hiss.
            double p = 0.02 + 0.13 * t / 0.3;
            double crackle = noise.Chance(p) ? noise() : 0.0;
            v += hp.High(crackle) * 1.5 + 0.15 * hissHp.High(noise()) * (t / 0.3);
        }
        double dt = t - press;
        v += std::sin(kTau * 90 * dt) * Hit(dt, 0.003, 0.03) +
             0.5 * thumpLp.Low(noise()) * Hit(dt, 0.001, 0.01);
        return v;
    });
}

std::vector<double> Fanfare(int rate) {
    struct Note {
        double hz, start, length;
    };
    const Note notes[] = {{523.25, 0.0, 0.14}, {659.25, 0.14, 0.14}, {783.99, 0.28, 0.62}};
    return Make(rate, 0.9, [&](double t) {
        double v = 0.0;
        for (const Note& n : notes) {
            double dt = t - n.start;
            if (dt < 0.0 || dt > n.length) continue;
            bool last = &n == &notes[2];
            double phase = kTau * n.hz * dt;
            if (last && dt > 0.1) {  // a gentle vibrato on the held note
                const double depth = 0.004, speed = 5.5;
                phase -= n.hz * depth / speed * std::cos(kTau * speed * (dt - 0.1));
            }
            v += Brass(phase) * Gate(dt, n.length, 0.01, last ? 0.3 : 0.03);
        }
        return v;
    });
}

std::vector<double> Nitro(int rate) {
    Noise noise(51);
    OnePole hp(1500, rate), lp(7000, rate);
    const double clank = 0.55;
    return Make(rate, 0.9, [&](double t) {
        double hiss =
            lp.Low(hp.High(noise())) * Gate(t, clank, 0.05, 0.06) * std::sqrt(std::min(1.0, t / clank));
        double dt = t - clank;
        double metal = 0.0;
        const double partials[] = {523, 1187, 1941, 2797, 3630};
        const double weights[] = {1.0, 0.7, 0.5, 0.35, 0.25};
        const double decays[] = {0.25, 0.18, 0.12, 0.09, 0.07};
        if (dt >= 0.0) {
            for (int k = 0; k < 5; ++k)
                metal += weights[k] * std::sin(kTau * partials[k] * dt) * std::exp(-dt / decays[k]);
            metal = metal * std::min(1.0, dt / 0.0005) + 0.6 * noise() * Hit(dt, 0.0002, 0.003);
        }
        return hiss + 0.6 * metal;
    });
}

std::vector<double> Backfire(int rate) {
    Noise noise(61);
    OnePole lp(1200, rate);
    const double pops[] = {0.0, 0.17};
    const double loudness[] = {0.85, 1.0};
    return Make(rate, 0.45, [&](double t) {
        double burst = lp.Low(noise());
        double v = 0.0;
        for (int k = 0; k < 2; ++k) {
            double dt = t - pops[k];
            v += loudness[k] * (3.0 * burst * Hit(dt, 0.001, 0.025) +
                                0.8 * std::sin(kTau * 70 * dt) * Hit(dt, 0.002, 0.05));
        }
        return std::tanh(v * 1.5);
    });
}

std::vector<double> MotorRev(int rate) {
    const double length = 1.4, peakAt = 0.45;
    double phase = 0.0;
    return Make(rate, length, [&](double t) {
        double throttle = t < peakAt ? std::sin(kTau / 4 * t / peakAt) : std::exp(-(t - peakAt) / 0.3);
        double hz = 38 + 72 * throttle;
        phase += kTau * hz / rate;
        double v = 0.6 * std::sin(phase * 0.5);
        for (int n = 1; n <= 8; ++n) v += std::sin(phase * n + n * 0.7) / n;
        return std::tanh(v * 1.6) * (0.5 + 0.5 * throttle) * Gate(t, length, 0.03, 0.3);
    });
}

std::vector<double> GearShift(int rate) {
    Noise noise(71);
    OnePole hp(3000, rate), lp(900, rate);
    const double clunk = 0.05;
    return Make(rate, 0.25, [&](double t) {
        double v = 0.5 * Ping(t, 3100, {1.0, 1.41}, 0.005) + 0.4 * hp.High(noise()) * Hit(t, 0.0002, 0.003);
        double dt = t - clunk;
        v += std::sin(kTau * 120 * dt) * Hit(dt, 0.002, 0.035) +
             0.5 * std::sin(kTau * 310 * dt) * Hit(dt, 0.001, 0.02) +
             0.8 * lp.Low(noise()) * Hit(dt, 0.001, 0.015);
        return v;
    });
}

std::vector<double> Brake(int rate) {
    Noise noise(81);
    OnePole lp(600, rate);
    const double length = 0.7;
    double phase = 0.0;
    return Make(rate, length, [&](double t) {
        double hz = (2650 - 150 * t / length) * (1.0 + 0.006 * std::sin(kTau * 7 * t));
        phase += kTau * hz / rate;
        double squeal = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        double flutter = 1.0 + 0.3 * std::sin(kTau * 13 * t);
        return (squeal * flutter + 0.3 * lp.Low(noise())) * Gate(t, length, 0.05, 0.2);
    });
}

// Tyres sliding: a wavering squeal of whole periods (loops seamlessly) over a little filtered hiss.
std::vector<double> TyreSqueal(int rate) {
    Noise noise(97);
    OnePole lp(1500, rate);
    return Make(rate, 1.0, [&](double t) {
        const double wobble = 40.0 * std::sin(kTau * 6 * t);  // 6 whole wobbles a second
        const double v = std::sin(kTau * 1800 * t + wobble / 6.0) + 0.35 * std::sin(kTau * 3600 * t);
        return (v * 0.35 + 0.25 * lp.Low(noise())) * 0.8;
    });
}

// Wind at speed: low-passed noise with a slow swell; the swell makes one whole cycle in the loop.
std::vector<double> Wind(int rate) {
    Noise noise(53);
    OnePole lp(450, rate), lp2(900, rate);
    return Make(rate, 2.0, [&](double t) {
        const double swell = 0.75 + 0.25 * std::sin(kTau * 0.5 * t);
        return lp2.Low(lp.Low(noise())) * 2.2 * swell;
    });
}

// A collision: a dull low knock with a burst of noise.
std::vector<double> Thump(int rate) {
    Noise noise(29);
    OnePole lp(300, rate);
    return Make(rate, 0.45, [&](double t) {
        return std::sin(kTau * (70 - 40 * t) * t) * Hit(t, 0.004, 0.09) +
               0.6 * lp.Low(noise()) * Hit(t, 0.002, 0.05);
    });
}

// The indicator relay: one short dry click.
std::vector<double> Tick(int rate) {
    Noise noise(7);
    OnePole hp(1200, rate);
    return Make(rate, 0.06, [&](double t) {
        return hp.High(noise()) * Hit(t, 0.001, 0.008) +
               0.4 * std::sin(kTau * 2200 * t) * Hit(t, 0.001, 0.01);
    });
}

// The garage's music: an eight-bar loop (bass, chords, a plucked melody) at 96 beats a minute.
std::vector<double> MenuLoop(int rate) {
    constexpr double kBeat = 60.0 / 96.0;
    constexpr double kLength = kBeat * 32.0;  // 8 bars of 4 beats
    // A minor progression: Am, F, C, G (root frequencies, two bars each).
    static constexpr double kRoots[4] = {110.0, 87.31, 130.81, 98.0};
    static constexpr double kThirds[4] = {1.1892, 1.2599, 1.2599, 1.2599};
    static constexpr int kMelody[16] = {0, 3, 7, 5, 3, 0, -2, 0, 3, 5, 7, 10, 7, 5, 3, 2};
    return Make(rate, kLength, [&](double t) {
        const int beat = static_cast<int>(t / kBeat);
        const double inBeat = t - beat * kBeat;
        const int chord = (beat / 8) % 4;
        const double root = kRoots[chord];
        double v = 0.35 * std::sin(kTau * root * t) * Hit(inBeat, 0.01, 0.35);  // bass on each beat
        for (double ratio : {1.0, kThirds[chord], 1.4983})                      // a soft pad
            v += 0.08 * std::sin(kTau * root * 2.0 * ratio * t);
        const int step = static_cast<int>(t / (kBeat * 2.0)) % 16;
        const double inStep = t - std::floor(t / (kBeat * 2.0)) * kBeat * 2.0;
        const double note = 440.0 * std::pow(2.0, kMelody[step] / 12.0);
        v += 0.18 * (std::sin(kTau * note * t) + 0.3 * std::sin(kTau * note * 2.0 * t)) *
             Hit(inStep, 0.005, 0.4);
        // The loop's ends meet quietly.
        return std::tanh(v) * 0.7 * Gate(t, kLength, 0.02, 0.02);
    });
}

// Horn n of the horn shop (1..16; 0 is the stock horn): two or three reed tones a chosen interval
// apart, with a timbre of their own. Every frequency is a multiple of 2 Hz, so the 0.5-s clip holds
// whole periods and loops seamlessly.
std::vector<double> HornVariant(int rate, int n) {
    struct Voice {
        double base;    // Hz
        double ratio2;  // second tone over the first
        double ratio3;  // third tone (0: none)
        double drive;   // how hard the reed is driven: higher is brassier
    };
    static constexpr Voice kVoices[] = {
        {370, 1.26, 0, 2.0},   {300, 1.25, 0, 1.5},    {420, 1.19, 0, 2.5}, {260, 1.5, 0, 1.2},
        {500, 1.26, 1.5, 2.0}, {220, 1.33, 0, 3.0},    {620, 1.12, 0, 1.8}, {340, 1.26, 1.68, 1.4},
        {180, 1.5, 2.0, 2.2},  {760, 1.2, 0, 1.0},     {280, 1.06, 0, 2.8}, {450, 1.5, 1.89, 1.6},
        {240, 1.26, 0, 4.0},   {560, 1.33, 1.68, 1.2}, {320, 2.0, 0, 2.0},  {400, 1.41, 0, 3.2},
        {200, 1.19, 1.5, 2.6},
    };
    const Voice& v = kVoices[static_cast<std::size_t>(n) % std::size(kVoices)];
    auto even = [](double hz) { return 2.0 * std::round(hz / 2.0); };
    const double f1 = even(v.base), f2 = even(v.base * v.ratio2),
                 f3 = v.ratio3 > 0 ? even(v.base * v.ratio3) : 0;
    return Make(rate, 0.5, [&](double t) {
        double x = Brass(kTau * f1 * t) + Brass(kTau * f2 * t);
        if (f3 > 0) x += 0.8 * Brass(kTau * f3 * t);
        return std::tanh(x * v.drive * 0.6) * 0.35;
    });
}

// Siren n of the siren shop (1..7; 0 is silence): wails, yelps and two-tone calls. The pitch pattern
// repeats a whole number of times and the mean pitch makes whole cycles, so each loops seamlessly.
std::vector<double> SirenVariant(int rate, int n) {
    struct Call {
        double period;  // s, one rise and fall (or one high-low pair)
        double low, high;
        bool twoTone;  // jump between the two pitches instead of gliding
    };
    static constexpr Call kCalls[] = {
        {2.0, 650, 1300, false}, {0.25, 700, 1500, false}, {1.0, 600, 800, true},  {4.0, 500, 1200, false},
        {0.5, 900, 1100, true},  {0.12, 800, 1600, false}, {1.5, 450, 950, false}, {0.8, 750, 980, true},
    };
    const Call& c = kCalls[static_cast<std::size_t>(n) % std::size(kCalls)];
    const double seconds = c.period * std::ceil(1.0 / c.period);  // at least 1 s of whole patterns
    auto pitch = [&](double t) {
        double u = std::fmod(t, c.period) / c.period;
        return c.twoTone ? (u < 0.5 ? c.high : c.low)
                         : c.low + (c.high - c.low) * 0.5 * (1.0 - std::cos(kTau * u));
    };
    // Stretch the pitch a hair so the clip holds a whole number of cycles: the loop joins cleanly.
    const auto samples = static_cast<std::size_t>(seconds * rate);
    double cycles = 0.0;
    for (std::size_t i = 0; i < samples; ++i) cycles += pitch(static_cast<double>(i) / rate) / rate;
    const double stretch = std::max(1.0, std::round(cycles)) / cycles;
    double phase = 0.0;
    return Make(rate, seconds, [&](double t) {
        const double v = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        phase += kTau * pitch(t) * stretch / rate;
        return std::tanh(v * 1.2) * 0.4;
    });
}

// The variant number of "gen:horn-N" / "gen:siren-N", or -1 when `name` is not of that form.
int VariantOf(std::string_view name, std::string_view stem) {
    if (!name.starts_with(stem)) return -1;
    std::string_view digits = name.substr(stem.size());
    if (digits.empty() || digits.size() > 3) return -1;
    int n = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9') return -1;
        n = n * 10 + (ch - '0');
    }
    return n;
}

constexpr std::string_view kHornStem = "gen:horn-";
constexpr std::string_view kSirenStem = "gen:siren-";

struct Recipe {
    std::string_view name;
    std::vector<double> (*make)(int rate);
    bool loop;
};

// Every generated clip. The device's own names come first; the "gen:" names follow.
constexpr Recipe kRecipes[] = {
    {"engine", EngineHum, true},
    {"engine_hum", EngineHum, true},
    {"hum", EngineHum, true},
    {"horn", Horn, true},
    {"click", NoiseClick, false},
    {"beep", Beep, false},
    {"gen:engine", EngineHum, true},
    {"gen:horn", Horn, true},
    {"gen:siren", Siren, true},
    {"gen:beep", Beep, false},
    {"gen:click", SoftClick, false},
    {"gen:spray-short", SprayShort, false},
    {"gen:spray-long", SprayLong, false},
    {"gen:wrench", Wrench, false},
    {"gen:drill", Drill, false},
    {"gen:sticker", Sticker, false},
    {"gen:fanfare", Fanfare, false},
    {"gen:nitro", Nitro, false},
    {"gen:backfire", Backfire, false},
    {"gen:motor-rev", MotorRev, false},
    {"gen:gear-shift", GearShift, false},
    {"gen:brake", Brake, false},
    {"gen:squeal", TyreSqueal, true},
    {"gen:wind", Wind, true},
    {"gen:thump", Thump, false},
    {"gen:tick", Tick, false},
    {"gen:menu-loop", MenuLoop, true},
};

const Recipe* Find(std::string_view name) {
    for (const Recipe& r : kRecipes)
        if (r.name == name) return &r;
    return nullptr;
}

// One-time clips: the same peak level for all, and no click where they start or stop.
void Finish(std::vector<double>& samples) {
    double peak = 0.0;
    for (double v : samples) peak = std::max(peak, std::abs(v));
    if (peak <= 0.0) return;
    const double gain = 0.7 / peak;
    for (double& v : samples) v *= gain;
    const std::size_t fadeIn = std::min<std::size_t>(samples.size() / 4, 40);
    const std::size_t fadeOut = std::min<std::size_t>(samples.size() / 4, 220);
    for (std::size_t i = 0; i < fadeIn; ++i) samples[i] *= static_cast<double>(i) / fadeIn;
    for (std::size_t i = 0; i < fadeOut; ++i)
        samples[samples.size() - 1 - i] *= static_cast<double>(i) / fadeOut;
}

}  // namespace

bool ClipSynth::IsGenerated(std::string_view name) {
    return name.starts_with(kGenerated) || Find(name) != nullptr;
}

bool ClipSynth::HasOwnSound(std::string_view name) {
    return Find(name) != nullptr || VariantOf(name, kHornStem) >= 0 || VariantOf(name, kSirenStem) >= 0;
}

bool ClipSynth::IsLoop(std::string_view name) {
    if (VariantOf(name, kHornStem) >= 0 || VariantOf(name, kSirenStem) >= 0) return true;
    const Recipe* r = Find(name);
    return r && r->loop;
}

std::vector<float> ClipSynth::Synthesize(std::string_view name, int rate) {
    if (!IsGenerated(name) || rate <= 0) return {};
    std::vector<double> variant;
    if (int n = VariantOf(name, kHornStem); n >= 0) variant = HornVariant(rate, n);
    if (int n = VariantOf(name, kSirenStem); n >= 0) variant = SirenVariant(rate, n);
    if (!variant.empty()) {
        std::vector<float> out(variant.size());
        for (std::size_t i = 0; i < variant.size(); ++i)
            out[i] = static_cast<float>(std::clamp(variant[i], -1.0, 1.0));
        return out;
    }
    const Recipe* recipe = Find(name);
    if (!recipe) recipe = Find("beep");
    std::vector<double> samples = recipe->make(rate);
    if (!recipe->loop) Finish(samples);
    std::vector<float> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<float>(std::clamp(samples[i], -1.0, 1.0));
    return out;
}

}  // namespace frontend
