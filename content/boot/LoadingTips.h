#pragma once

#include <string_view>
#include <vector>

namespace content {

/// The tips the loading panel shows, one drawn at random per load. Persian, stored shaped and in
/// visual order as the text renderer draws them.
const std::vector<std::string_view>& LoadingTips();

}  // namespace content
