#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

/// The addresses the system resolver gives for this machine's own host name, as text, in the
/// resolver's order (IPv4 and IPv6).
Result<std::vector<std::string>> ResolveOwnHostName();
/// This machine's host name ("" when it has none).
std::string OwnHostName();
/// Whether `text` is a dotted IPv4 address.
bool IsIPv4(std::string_view text);

}  // namespace engine
