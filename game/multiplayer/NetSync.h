#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/net/NetworkBehaviour.h"

namespace game {

class Customizeation_V3;

/// A player's car's look in "CityLocalMulti": when the local player's car comes to life it reads
/// the chosen car's customisation from the store and sends it in one command; the server keeps it
/// in 28 synchronised variables that every client receives; each variable's hook hands the new value
/// to the car's Customizeation_V3.
class NetSync : public engine::NetworkBehaviour {
    VORNIK_COMPONENT(NetSync)
public:
    Customizeation_V3* customization = nullptr;

    engine::SyncVar<std::string> Pelak;
    engine::SyncVar<int32_t> PelakAlphabet, SpoilerID, RingID, EgzozID, BokselBandID, HoodID, RoofID, CoverID,
        PolicyLightID, DecalID, BehindWindowID, EmojiID, ActivePelakID, BodyCubeID, AvizAynehID;
    engine::SyncVar<float> BodyReflectValue, FrontSuspension, RearSuspension, FrontCamber, RearCamber;
    engine::SyncVar<engine::Color> BodyColor{engine::Color::Clear()}, DecalColor{engine::Color::Clear()},
        RimColor{engine::Color::Clear()}, SpoilerColor{engine::Color::Clear()},
        DashboardColor{engine::Color::Clear()}, WindowColor{engine::Color::Clear()},
        HeadlightColor{engine::Color::Clear()};

    NetSync();

    void Awake() override;
    void Start() override;
    void OnStartLocalPlayer() override;

    /// All 28 values (the owner's command; see the table of the look it sends).
    void CmdSetAllCustomizations(const std::string& _pelak, int _pelakAlphabet, int _spoiler, int _ring,
                                 int _egzoz, int _boksel, int _hood, int _roof, int _cover, int _policy,
                                 int _decal, int _behindWindow, int _emoji, int _activePelak, int _bodyCube,
                                 int _aviz, float _reflect, float _frontSusp, float _rearSusp,
                                 float _frontCamber, float _rearCamber, const engine::Color& _bodyCol,
                                 const engine::Color& _decalCol, const engine::Color& _rimCol,
                                 const engine::Color& _spoilerCol, const engine::Color& _dashCol,
                                 const engine::Color& _winCol, const engine::Color& _headCol);

    /// The plate hook: from 8 characters on, digits 0-6 are the plate numbers and digit 7 the frame.
    void OnPelakChanged(const std::string& oldValue, const std::string& newValue);

    static void Reflect(engine::TypeBuilder<NetSync>& t);

private:
    /// Hands every current value to the applier (a remote car after the applier's own start).
    void ApplyAll();
    int cmdSetAll_ = 0;
};

}  // namespace game
