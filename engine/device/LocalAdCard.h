#pragma once

#include <functional>
#include <string>

#include "engine/reflect/Reflect.h"

namespace engine {

class Text;

/// The local provider's advertisement on screen: a full-screen card over every interface that
/// catches the pointer, counts down in real time (the game may be paused) and closes itself.
/// `closed` runs once, when the card ends or its object goes away with its scene.
class LocalAdCard : public Component {
    VORNIK_COMPONENT(LocalAdCard)
public:
    /// Puts a card for `seconds` into the active scene; returns its root object.
    static GameObject& Open(Engine& engine, const std::string& appId, const std::string& placement,
                            float seconds, std::function<void()> closed);

    float remaining = 0.0f;
    Text* countdown = nullptr;

    void Update() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<LocalAdCard>& t) { t.Field("remaining", &LocalAdCard::remaining); }

private:
    std::function<void()> closed_;
};

}  // namespace engine
