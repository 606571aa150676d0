#pragma once

#include <string_view>
#include <vector>

namespace frontend {

/// The sound clips the game names instead of files: the device's own "engine", "horn", "click" and
/// "beep", and every "gen:NAME" (the garage's effects such as "gen:spray-short" or "gen:fanfare",
/// "gen:engine", "gen:horn", "gen:siren"). Each is made from sine partials and filtered noise under
/// envelopes; an unknown "gen:" name sounds as a neutral beep.
class ClipSynth {
public:
    /// Whether `name` is made here rather than loaded from a file.
    static bool IsGenerated(std::string_view name);
    /// Whether `name` has a sound of its own (false for an unknown "gen:" name and for non-generated names).
    static bool HasOwnSound(std::string_view name);
    /// Whether the clip is made to loop seamlessly (engine, horn, siren).
    static bool IsLoop(std::string_view name);
    /// Mono samples in -1..1 at `rate` Hz; empty when the name is not generated.
    static std::vector<float> Synthesize(std::string_view name, int rate);
};

}  // namespace frontend
