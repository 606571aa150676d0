#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"

namespace engine {
class LanDiscovery;
}  // namespace engine

namespace game {

class VornikNetwork;

/// The hosts heard on the local network, one row button each ("name  address  cars"); a click joins
/// that host through the panel.
class LanHostList : public engine::Component {
    VORNIK_COMPONENT(LanHostList)
public:
    static constexpr int kRows = 4;
    VornikNetwork* lobby = nullptr;
    std::vector<engine::Button*> rows;

    LanHostList();
    ~LanHostList() override;
    void Start() override;
    void Update() override;
    /// Joins the host shown in row `index`.
    void Join(int index);

    static void Reflect(engine::TypeBuilder<LanHostList>& t) { VORNIK_FIELDS(t, lobby, rows); }

private:
    void Refresh();
    std::unique_ptr<engine::LanDiscovery> discovery_;
    float nextPoll_ = 0.0f;
};

}  // namespace game
