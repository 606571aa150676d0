#pragma once

#include <cstdint>

#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace game {

/// The car-choice handshake: the server asks with prefabIndex 0, the client answers with the index
/// of its car in the manager's list of spawnable templates.
struct PlayerPrefabMsg {
    static constexpr uint32_t kId = 48;
    uint16_t prefabIndex = 0;

    void Write(engine::NetWriter& w) const { w.WriteVarUInt(prefabIndex); }
    static PlayerPrefabMsg Read(engine::NetReader& r) {
        return {static_cast<uint16_t>(r.ReadVarUIntBelow(uint64_t{1} << 16))};
    }
};

}  // namespace game
