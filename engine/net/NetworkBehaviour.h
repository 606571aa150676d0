#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "engine/net/SyncMember.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class NetworkIdentity;
class Network;

/// A component of a network object: its synchronised members (registered in declaration order,
/// which is their wire and dirty-bit order, at most 64) and its commands (owner to server, reliable,
/// accepted only from the connection that owns the object).
class NetworkBehaviour : public Component {
    VORNIK_COMPONENT(NetworkBehaviour)
public:
    /// A command's server side; returns false when its arguments are malformed (nothing changed).
    using CommandHandler = std::function<bool(NetReader& args)>;

    NetworkIdentity* identity() const;
    uint32_t netId() const;
    bool isServer() const;
    bool isClient() const;
    bool isLocalPlayer() const;

    /// The network object was registered on the server / spawned on this client / is this
    /// process's own player object.
    virtual void OnStartServer() {}
    virtual void OnStartClient() {}
    virtual void OnStartLocalPlayer() {}

    const std::vector<SyncMember*>& syncMembers() const { return members_; }
    uint64_t dirtyBits() const { return dirty_; }
    void ClearDirtyBits() { dirty_ = 0; }
    /// The mask of every member.
    uint64_t allMembers() const {
        return members_.size() >= 64 ? ~uint64_t{0} : (uint64_t{1} << members_.size()) - 1;
    }
    /// Writes the members of `mask` in order (all of them for a spawn).
    void WriteMembers(NetWriter& w, uint64_t mask) const;
    /// Reads the members of `mask`: checks the whole packet first, then applies (hooks run).
    bool ReadMembers(NetReader& r, uint64_t mask, bool initial);

    size_t commandCount() const { return commands_.size(); }
    const std::string& commandName(size_t index) const { return commands_.at(index).name; }
    /// Runs a command's server side (the network calls it after the owner check).
    bool RunCommand(size_t index, NetReader& args);

    static void Reflect(TypeBuilder<NetworkBehaviour>&) {}

protected:
    /// Registers the next synchronised member (call in the constructor, in declaration order).
    void RegisterSync(SyncMember& member);
    /// Registers a command; returns its index.
    int RegisterCommand(std::string name, CommandHandler handler);
    /// Sends a command with its written arguments: on an instance whose server is active it runs at
    /// once, without a message; on a client it goes to the server.
    void SendCommand(int index, const NetWriter& args);

private:
    friend class SyncMember;
    struct Command {
        std::string name;
        CommandHandler handler;
    };
    std::vector<SyncMember*> members_;
    std::vector<Command> commands_;
    uint64_t dirty_ = 0;
};

}  // namespace engine
