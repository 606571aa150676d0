/*
 * Checks the synthesised sound clips by measuring their samples instead of playing them. Short
 * effects must be audible, bounded and quiet at both ends; loops must join up without a jump; and
 * the clips within each tested set must differ from one another. Names decide what is made: an
 * unknown name with the generated prefix yields the beep, and the other unknown names tested yield
 * an empty clip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/settings/EffectClips.h"
#include "frontend/audio/ClipSynth.h"

namespace frontend {
namespace {

// Figures taken from one clip. All levels are magnitudes, and an empty clip leaves the zeros and
// finite as true.
struct Measure {
    double seconds = 0, peak = 0, rms = 0, first = 0, last = 0;
    bool finite = true;
};

Measure MeasureClip(const std::vector<float>& s, int rate) {
    Measure m;
    if (s.empty()) return m;
    double sum = 0;
    for (float v : s) {
        // Tracked separately because std::max keeps the old peak when compared with a NaN, so the
        // peak alone would not show one.
        m.finite = m.finite && std::isfinite(v);
        m.peak = std::max(m.peak, static_cast<double>(std::abs(v)));
        sum += static_cast<double>(v) * v;
    }
    m.seconds = static_cast<double>(s.size()) / rate;
    m.rms = std::sqrt(sum / s.size());
    m.first = std::abs(s.front());
    m.last = std::abs(s.back());
    return m;
}

TEST(ClipSynth, EveryGarageEffectIsAudibleShortAndStartsAndEndsWithoutAClick) {
    // Several sample rates show that lengths and levels hold in seconds and not just for one
    // number of samples.
    for (int rate : {22050, 44100, 48000}) {
        for (const content::EffectClip& clip : content::EffectClips) {
            const std::string id(clip.id);
            SCOPED_TRACE(id + " at " + std::to_string(rate) + " Hz");
            EXPECT_TRUE(ClipSynth::IsGenerated(id));
            EXPECT_TRUE(ClipSynth::HasOwnSound(id)) << "falls back to the neutral beep";
            EXPECT_FALSE(ClipSynth::IsLoop(id));
            Measure m = MeasureClip(ClipSynth::Synthesize(id, rate), rate);
            EXPECT_TRUE(m.finite);
            EXPECT_GE(m.seconds, 0.03);
            EXPECT_LE(m.seconds, 2.0);
            EXPECT_GT(m.peak, 0.5);
            EXPECT_LE(m.peak, 1.0);
            EXPECT_GT(m.rms, 0.02) << "a lone spike rather than a sound";
            // The first and last samples must be close to silence, since a sudden step from or to
            // zero is heard as a click.
            EXPECT_LT(m.first, 0.02);
            EXPECT_LT(m.last, 0.02);
        }
    }
}

TEST(ClipSynth, GarageEffectsSoundDifferentFromEachOtherAndFromTheBeep) {
    const std::vector<float> beep = ClipSynth::Synthesize("beep", 44100);
    for (std::size_t i = 0; i < content::EffectClips.size(); ++i) {
        const std::string a(content::EffectClips[i].id);
        const std::vector<float> sa = ClipSynth::Synthesize(a, 44100);
        EXPECT_NE(sa, beep) << a;
        // Starting at i + 1 compares each pair once and never a clip with itself.
        for (std::size_t j = i + 1; j < content::EffectClips.size(); ++j) {
            const std::string b(content::EffectClips[j].id);
            EXPECT_NE(sa, ClipSynth::Synthesize(b, 44100)) << a << " and " << b;
        }
    }
}

TEST(ClipSynth, LoopsJoinTheirEndToTheirStart) {
    for (const char* name : {"engine", "horn", "gen:engine", "gen:horn", "gen:siren"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ClipSynth::IsLoop(name));
        const std::vector<float> s = ClipSynth::Synthesize(name, 44100);
        ASSERT_GT(s.size(), 1000u);
        EXPECT_GT(MeasureClip(s, 44100).rms, 0.05);
        // The jump from the last sample back to the first is no bigger than a step inside the clip.
        float largestStep = 0;
        for (std::size_t i = 1; i < s.size(); ++i)
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        // The 1 % allowance absorbs rounding: with a largest inner step of 0.1 the jump at the
        // seam may be up to 0.101.
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep * 1.01f);
    }
}

TEST(ClipSynth, EveryShopHornAndSirenIsItsOwnSeamlessLoop) {
    std::vector<std::string> names;
    for (int n = 0; n <= 16; ++n) names.push_back("gen:horn-" + std::to_string(n));
    for (int n = 1; n <= 7; ++n) names.push_back("gen:siren-" + std::to_string(n));
    std::vector<std::vector<float>> clips;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ClipSynth::HasOwnSound(name));
        EXPECT_TRUE(ClipSynth::IsLoop(name));
        clips.push_back(ClipSynth::Synthesize(name, 44100));
        const std::vector<float>& s = clips.back();
        // A failure here leaves the test, so the pair loop below only runs when names and clips
        // match index for index. It also keeps front() and back() off an empty clip.
        ASSERT_GT(s.size(), 1000u);
        Measure m = MeasureClip(s, 44100);
        EXPECT_TRUE(m.finite);
        EXPECT_GT(m.rms, 0.05);
        EXPECT_LE(m.seconds, 4.5);
        float largestStep = 0;
        for (std::size_t i = 1; i < s.size(); ++i)
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep * 1.01f);
    }
    // 17 horns and 7 sirens make 24 clips, so 276 pairs are compared, horns against sirens
    // included.
    for (std::size_t i = 0; i < clips.size(); ++i)
        for (std::size_t j = i + 1; j < clips.size(); ++j)
            EXPECT_NE(clips[i], clips[j]) << names[i] << " and " << names[j];
    // A missing number, a letter in its place or a number beyond the known ones does not count as
    // a sound of its own.
    for (const char* name : {"gen:horn-", "gen:horn-x", "gen:siren-12345"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ClipSynth::HasOwnSound(name));
    }
}

TEST(ClipSynth, UnknownGeneratedNamesBeepAndOtherNamesAreNotGenerated) {
    const std::vector<float> beep = ClipSynth::Synthesize("beep", 44100);
    for (const char* name : {"gen:does-not-exist", "gen:", "gen:FANFARE"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ClipSynth::IsGenerated(name));
        EXPECT_FALSE(ClipSynth::HasOwnSound(name));
        // Exact equality also requires synthesis to be repeatable: the same name and rate must
        // give the same samples on each call.
        EXPECT_EQ(ClipSynth::Synthesize(name, 44100), beep);
    }
    for (const char* name : {"", "sounds/click.wav", "fanfare", "GEN:click", "music/song.mp3"}) {
        SCOPED_TRACE(name);
        // The prefix must match in lower case, so "GEN:click" is not generated, and neither is
        // "fanfare" without its prefix.
        EXPECT_FALSE(ClipSynth::IsGenerated(name));
        EXPECT_TRUE(ClipSynth::Synthesize(name, 44100).empty());
    }
    // A rate of 0 gives an empty clip even for a known name.
    EXPECT_TRUE(ClipSynth::Synthesize("gen:click", 0).empty());
}

}  // namespace
}  // namespace frontend
