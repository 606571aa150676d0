#include "content/cars/SoundClips.h"

#include <cstdio>

#include "game/garage/shops/PartShopMembers.h"

namespace content {
namespace {

// "stem00", "stem01", ... one id a variant; variants below `first` have no clip (an empty id).
std::vector<std::string> NumberedClips(const char* stem, int count, int first) {
    std::vector<std::string> clips;
    for (int n = 0; n < count; ++n) {
        if (n < first) {
            clips.emplace_back();
            continue;
        }
        char id[32];
        std::snprintf(id, sizeof id, "%s%02d", stem, n);
        clips.emplace_back(id);
    }
    return clips;
}

}  // namespace

std::vector<std::string> HornClipIds() {
    return NumberedClips("gen:horn-", game::partshops::Horn.variants, 0);
}

std::vector<std::string> SirenClipIds() {
    return NumberedClips("gen:siren-", game::partshops::PolicySiren.variants, 1);
}

}  // namespace content
