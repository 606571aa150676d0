#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace game {

/// The horn button: plays the selected car's horn (entry of Horns at its horn choice) on its own
/// sound source, at the sound-effect volume.
class Horn : public engine::Component {
    VORNIK_COMPONENT(Horn)
public:
    std::vector<std::string> Horns;
    int index = 0;

    void Start() override;
    void PlauHorn();

    static void Reflect(engine::TypeBuilder<Horn>& t) {
        t.Field("Horns", &Horn::Horns).Field("index", &Horn::index).Op("PlauHorn", &Horn::PlauHorn);
    }
};

}  // namespace game
