/*
 * Adds a script command that finds a networked car by its id and prints its replicated look beside
 * its current inputs. Each failed lookup ends the command with its own message, so the print runs
 * only with both components at hand.
 */
#include "game/multiplayer/MultiplayerCommands.h"

#include "engine/automation/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/vehicle/CarController.h"
#include "game/multiplayer/NetSync.h"

namespace game {

namespace {

// Written without spaces, so a colour stays one word in the space-separated line.
std::string Colour(const engine::Color& c) {
    return engine::FormatFixed3(c.r) + "," + engine::FormatFixed3(c.g) + "," + engine::FormatFixed3(c.b) +
           "," + engine::FormatFixed3(c.a);
}

}  // namespace

void RegisterMultiplayerCommands(engine::ScriptDriver& driver) {
    driver.AddCommand("netlook", "N", 1, 1, [](engine::ScriptCommand& c) {
        auto id = c.WholeNumber(1);
        if (!id) return engine::CommandResult::Fail(id.error());
        const engine::Network* network = c.engine().GetSystem<engine::Network>();
        // The range is checked before narrowing; otherwise 4294967297 would wrap to 1 and report
        // another object. An id of 0 is refused too.
        engine::NetworkIdentity* object = network && *id > 0 && *id <= UINT32_MAX
                                              ? network->FindObject(static_cast<uint32_t>(*id))
                                              : nullptr;
        // A missing network system ends here as well, with the same message as an unknown id.
        if (!object) return engine::CommandResult::Fail("no network object with netId " + c.arg(1));
        auto* look = object->GetComponent<NetSync>();
        auto* car = object->GetComponent<engine::CarController>();
        if (!look || !car) return engine::CommandResult::Fail("network object " + c.arg(1) + " is not a car");
        c.Print(object->templateName() + " pelak=" + look->Pelak.get() +
                " ring=" + std::to_string(look->RingID.get()) + " rim=" + Colour(look->RimColor) +
                " body=" + Colour(look->BodyColor) + " steer=" + engine::FormatFixed3(car->steerInput) +
                " gas=" + engine::FormatFixed3(car->gasInput));
        return engine::CommandResult::Ok();
    });
}

}  // namespace game
