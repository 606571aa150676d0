/*
 * Tests how a car's movement, inputs, lights and look are carried between players, without a
 * second process. For a remote car, records are put into its lists by hand and its update is
 * called directly. The record types are written to a byte buffer and read back, whole and damaged.
 * For the own car, a host in the same engine spawns it from a filled store, and the test reads the
 * synchronised fields that result.
 */
#include <gtest/gtest.h>

#include "engine/net/Network.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/vehicle/CarController.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/SceneNames.h"
#include "game/multiplayer/NetSync.h"
#include "game/multiplayer/TestUnetColor.h"
#include "game/multiplayer/Vornik_NetworkV3.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// A remote car (not this process's) in the shared city, fed from its lists by hand.
struct RemoteCar {
    testsupport::HeadlessWorld world;
    game::Vornik_NetworkV3* net = nullptr;

    // The scene's builder sets net, so it is null until the load has run. No network is started
    // here, so the car never becomes the local player's.
    RemoteCar() {
        world.e->sceneManager().Register(std::string(game::SceneNames::CityLocalMulti),
                                         [this](engine::Scene& s) {
                                             engine::GameObject* car = s.CreateGameObject("Car");
                                             car->AddComponent<engine::NetworkIdentity>();
                                             net = car->AddComponent<game::Vornik_NetworkV3>();
                                         });
        world.e->sceneManager().LoadScene(game::SceneNames::CityLocalMulti);
        world.e->Tick(1.0f / 60.0f);
    }
};

TEST(Vornik_NetworkV3, ARemoteCarGlidesUpTo15MetresAndJumpsFromThere) {
    // The two distances sit on either side of the limit, and 15.0 itself already belongs to the
    // jump.
    for (const float distance : {14.9f, 15.0f}) {
        RemoteCar car;
        engine::Transform& t = *car.net->transform();
        t.SetPosition({0.0f, 0.0f, 0.0f});
        game::VehicleTransform record;
        record.position = {distance, 0.0f, 0.0f};
        car.net->m_Transform.Add(record);
        car.net->updateTime = car.world.e->time().time();
        car.net->VehicleIsClient();
        // At 14.9 a single call must move the car, but by less than 7.45, half the way. At 15.0 it
        // must stand on the target at once.
        if (distance < 15.0f) {
            EXPECT_GT(t.position().x, 0.0f);
            EXPECT_LT(t.position().x, distance * 0.5f) << "a glide covers only part of the way";
        } else {
            EXPECT_FLOAT_EQ(t.position().x, distance);
        }
    }
}

TEST(Vornik_NetworkV3, BeforeTheFirstTransformARemoteCarStaysAndInputsReachTheController) {
    RemoteCar car;
    // The start lies away from the origin, so a default transform applied from the empty list
    // would show up as a move.
    car.net->transform()->SetPosition({3.0f, 0.0f, 4.0f});
    auto* controller = car.net->gameObject()->AddComponent<engine::CarController>();
    car.net->carController = controller;
    game::VehicleInput input;
    input.steerInput = -0.75f;
    input.gear = 3;
    car.net->m_Inputs.Add(input);
    car.net->VehicleIsClient();
    EXPECT_EQ(car.net->transform()->position(), glm::vec3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(controller->steerInput, -0.75f);
    EXPECT_EQ(controller->currentGear, 3);
    EXPECT_EQ(car.net->updateTime, car.world.e->time().time());
}

TEST(VehicleRecords, EveryRecordReadsBackFieldForFieldAndRejectsTruncation) {
    game::VehicleInput in;
    in.gasInput = 0.5f;
    // A negative gear shows that the sign survives the trip.
    in.gear = -1;
    in.engineRunning = true;
    engine::NetWriter w;
    in.Write(w);
    engine::NetReader r(w.bytes());
    const game::VehicleInput back = game::VehicleInput::Read(r);
    // atEnd shows that Read consumes exactly as many bytes as Write produced.
    EXPECT_TRUE(r.ok() && r.atEnd());
    EXPECT_EQ(back.gasInput, 0.5f);
    EXPECT_EQ(back.gear, -1);
    EXPECT_TRUE(back.engineRunning);
    game::VehicleTransform t;
    engine::NetWriter tw;
    t.Write(tw);
    // 3 for position, 4 for rotation and 3 for each velocity make 13 floats, or 52 bytes.
    EXPECT_EQ(tw.size(), 13u * 4u) << "position, rotation and two velocities as 4-byte floats";
    // Tries each length from 0 to 51 bytes, so cuts between two fields must fail as well as cuts
    // inside one.
    for (size_t cut = 0; cut < tw.size(); ++cut) {
        engine::NetReader short_(std::span<const uint8_t>(tw.bytes().data(), cut));
        game::VehicleTransform::Read(short_);
        EXPECT_FALSE(short_.ok()) << cut;
    }
    game::VehicleLights lights;
    lights.indicatorsOn = 3;
    engine::NetWriter lw;
    lights.Write(lw);
    // The buffer keeps its full length, so only the value itself can make this read fail.
    lw.bytes().back() = 8;  // indicator 4: not an IndicatorsOn
    engine::NetReader lr(lw.bytes());
    game::VehicleLights::Read(lr);
    EXPECT_FALSE(lr.ok());
}

// This process's own car, spawned by its own host: the look command runs at once.
struct OwnCar {
    testsupport::HeadlessWorld world;
    game::NetSync* look = nullptr;
    game::TestUnetColor* colour = nullptr;

    explicit OwnCar(const std::function<void(game::DATA&)>& store) {
        // The store must be filled before the car is spawned, because the look is read and sent
        // during the spawn.
        store(game::GameData::Of(*world.e));
        engine::GameObject* car = world.e->CreateGameObject("Car");
        car->AddComponent<engine::NetworkIdentity>();
        look = car->AddComponent<game::NetSync>();
        colour = car->AddComponent<game::TestUnetColor>();
        engine::Network& net = engine::Network::Of(*world.e);
        // These are EXPECT checks because the ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(net.StartHost(0));
        EXPECT_TRUE(net.AddPlayerForConnection(0, *car, "Car"));
    }
};

TEST(NetSync, TheOwnerSendsItsStoredLookWithTheDefaultsForWhatWasNeverSet) {
    OwnCar car([](game::DATA& d) {
        // The selected car picks the key prefix, so the look is read from the keys starting with
        // CAR_4_.
        d.SetInt("CAR_Selected", 4);
        d.SetInt("CAR_4_Pelak1", 9);
        d.SetInt("CAR_4_Pelak3", 2);  // the plate's letter travels on its own
        d.SetInt("CAR_4_GhabPelakTXT", 5);
        d.SetInt("CAR_4_Ring", 3);
        d.SetFloat("CAR_4_FrontSuspension", 0.9f);  // not flagged as changed: ignored
        d.SetBool("CAR_4_RearCamberChanged", true);
        d.SetFloat("CAR_4_RearCamber", -2.0f);
        d.SetColor("CAR_4_BodyColor", engine::Color(0.2f, 0.3f, 0.4f, 1.0f));  // not flagged as coloured
    });
    const game::NetSync& s = *car.look;
    // The 9 of Pelak1 comes first, the 5 of GhabPelakTXT last, and parts never set become 0. The 2
    // of Pelak3 is not among the digits.
    EXPECT_EQ(s.Pelak.get(), "90000005");
    EXPECT_EQ(s.PelakAlphabet.get(), 2);
    EXPECT_EQ(s.RingID.get(), 3);
    EXPECT_FLOAT_EQ(s.BodyReflectValue.get(), 0.3f) << "a stored 0 goes out as 0.3";
    // The stored 0.9 lacks its changed flag, so the default 0.5 goes out. The rear camber has its
    // flag and keeps -2, while the front camber was never stored and gives 0.
    EXPECT_FLOAT_EQ(s.FrontSuspension.get(), 0.5f);
    EXPECT_FLOAT_EQ(s.RearCamber.get(), -2.0f);
    EXPECT_FLOAT_EQ(s.FrontCamber.get(), 0.0f);
    EXPECT_TRUE(engine::NetEqual(s.BodyColor.get(), engine::Color::White()));
    EXPECT_TRUE(engine::NetEqual(s.DashboardColor.get(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f)));
    EXPECT_TRUE(engine::NetEqual(s.WindowColor.get(), engine::Color(0.0f, 0.0f, 0.0f, 0.5f)));
    // The body-colour component sends the stored colour without looking at the flag.
    EXPECT_TRUE(engine::NetEqual(car.colour->bodyColor.get(), engine::Color(0.2f, 0.3f, 0.4f, 1.0f)));
}

}  // namespace
