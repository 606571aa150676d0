/*
 * Tracks which synchronised members changed, packs and unpacks them, and routes commands.
 * Registration gives each member a bit, which MarkDirty sets; WriteMembers and ReadMembers walk
 * those bits in ascending order, so both ends must register the same members in the same order.
 * Commands are addressed by registration index too, and either run in place on the server or go
 * out through Network.
 */
#include "engine/net/NetworkBehaviour.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkIdentity.h"

namespace engine {

void SyncMember::MarkDirty() {
    if (owner_) owner_->dirty_ |= uint64_t{1} << bit_;
}

NetworkIdentity* NetworkBehaviour::identity() const {
    return gameObject() ? gameObject()->GetComponentInParent<NetworkIdentity>() : nullptr;
}

uint32_t NetworkBehaviour::netId() const {
    const NetworkIdentity* id = identity();
    return id ? id->netId() : 0;
}

bool NetworkBehaviour::isServer() const {
    const NetworkIdentity* id = identity();
    return id && id->isServer();
}

bool NetworkBehaviour::isClient() const {
    const NetworkIdentity* id = identity();
    return id && id->isClient();
}

bool NetworkBehaviour::isLocalPlayer() const {
    const NetworkIdentity* id = identity();
    return id && id->isLocalPlayer();
}

void NetworkBehaviour::RegisterSync(SyncMember& member) {
    assert(members_.size() < 64);
    member.owner_ = this;
    // The count before the push is the bit, so the third member gets bit 2 (mask 4).
    member.bit_ = static_cast<int>(members_.size());
    members_.push_back(&member);
}

int NetworkBehaviour::RegisterCommand(std::string name, CommandHandler handler) {
    commands_.push_back({std::move(name), std::move(handler)});
    return static_cast<int>(commands_.size()) - 1;
}

void NetworkBehaviour::WriteMembers(NetWriter& w, uint64_t mask) const {
    for (size_t i = 0; i < members_.size(); ++i)
        if (mask & (uint64_t{1} << i)) members_[i]->Write(w);
}

bool NetworkBehaviour::ReadMembers(NetReader& r, uint64_t mask, bool initial) {
    // Rejects bits with no member: with 3 members, mask 8 leaves 8 >> 3 = 1. The size test comes
    // first because shifting a 64-bit value by 64 is undefined.
    if (members_.size() < 64 && (mask >> members_.size()) != 0) {
        r.Fail();
        return false;
    }
    // A dry run over a copy of the reader first: a malformed update changes nothing.
    NetReader check = r;
    for (size_t i = 0; i < members_.size(); ++i)
        if (mask & (uint64_t{1} << i)) members_[i]->Read(check, false, initial);
    // Leftover bytes fail as well, so the reader must end exactly where these members do.
    if (!check.ok() || !check.atEnd()) {
        r.Fail();
        return false;
    }
    for (size_t i = 0; i < members_.size(); ++i)
        if (mask & (uint64_t{1} << i)) {
            SyncMember* member = members_[i];
            engine().Guarded(this, "sync hook", [&] { member->Read(r, true, initial); });
        }
    return r.ok();
}

bool NetworkBehaviour::RunCommand(size_t index, NetReader& args) {
    bool ok = false;
    // ok stays false unless the handler finishes and returns true.
    engine().Guarded(this, commands_.at(index).name, [&] { ok = commands_.at(index).handler(args); });
    return ok;
}

void NetworkBehaviour::SendCommand(int index, const NetWriter& args) {
    NetworkIdentity* id = identity();
    if (!id || index < 0 || static_cast<size_t>(index) >= commands_.size()) return;
    if (id->isServer()) {
        NetReader r(args.bytes());
        RunCommand(static_cast<size_t>(index), r);
        return;
    }
    const auto& list = id->behaviours();
    // The position in the identity's list tells the server which behaviour is meant; a behaviour
    // not in it sends nothing.
    for (size_t b = 0; b < list.size(); ++b)
        if (list[b] == this) {
            Network::Of(engine()).SendCommand(*id, b, static_cast<size_t>(index), args);
            return;
        }
}

}  // namespace engine
