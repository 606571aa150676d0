#pragma once

#include <string>
#include <vector>

namespace content {

/// The horn of each horn variant: generated clips "gen:horn-00" … "gen:horn-16" (00 the stock horn).
std::vector<std::string> HornClipIds();
/// The siren of each siren variant: none for variant 0 (an empty id), then "gen:siren-01" … "gen:siren-07".
std::vector<std::string> SirenClipIds();

}  // namespace content
