#pragma once

#include "engine/core/Color.h"
#include "engine/net/NetworkBehaviour.h"

namespace game {

/// The body colour alone, replicated: the local player's car sends the chosen car's stored body
/// colour once; the hook paints the car's Customizeation_V3 (found among its children).
class TestUnetColor : public engine::NetworkBehaviour {
    VORNIK_COMPONENT(TestUnetColor)
public:
    engine::SyncVar<engine::Color> bodyColor{engine::Color::Clear()};

    TestUnetColor();
    void OnStartLocalPlayer() override;
    void CmdSetBodyColor(const engine::Color& color);

    static void Reflect(engine::TypeBuilder<TestUnetColor>& t) { t.Base<engine::NetworkBehaviour>(); }

private:
    int cmdSetBodyColor_ = 0;
};

}  // namespace game
