/*
 * Compares the typed text with the code words and applies the matching one to the player's car.
 * Acsept drives it: it reads the field, calls Apply, then clears and closes the panel through
 * RemoveInput. Apply is one chain of branches, each changing the car directly; only the shake runs
 * on afterwards, as a coroutine.
 */
#include "game/challenges/CheatCode.h"

#include <stdexcept>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/vehicle/CarController.h"
#include "game/drive/FindPlayer.h"
#include "game/garage/Customizeation_V3.h"

namespace game {

namespace {

engine::GameObject* Chassis(engine::CarController& car) {
    return car.gameObject()->Find("Chassis");
}

// Accepts null, so callers can pass on the result of a lookup for a part the car may lack.
void Hide(engine::GameObject* object) {
    if (object) object->SetActive(false);
}

// Takes degrees; glm's quaternion constructor expects radians.
glm::quat Euler(float x, float y, float z) {
    return glm::quat(glm::radians(glm::vec3(x, y, z)));
}

// Moves the car's body (and its object) at once; a car without a body moves its transform.
void Place(engine::CarController& car, const glm::vec3& position) {
    if (engine::Rigidbody* body = car.rigid())
        body->MovePosition(position);
    else
        car.transform()->SetPosition(position);
}

void Turn(engine::CarController& car, const glm::quat& rotation) {
    if (engine::Rigidbody* body = car.rigid())
        body->MoveRotation(rotation);
    else
        car.transform()->SetRotation(rotation);
}

}  // namespace

void CheatCode::Start() {
    StartCoroutine(FindPlayer(*this, PlayerCar));
}

bool CheatCode::Acsept() {
    // Without the field there is no text to read, so this throws, whereas RemoveInput merely skips
    // a missing field.
    if (!InputTXT) throw std::runtime_error("CheatCode: InputTXT is not set");
    const std::string typed = InputTXT->text();
    for (std::string_view code : Codes) {
        if (typed != code) continue;
        // Before PlayerCar is filled, a valid code changes no car but still clears the text,
        // closes the panel and returns true.
        if (PlayerCar) Apply(code, *PlayerCar);
        RemoveInput();
        return true;
    }
    return false;
}

void CheatCode::Apply(std::string_view code, engine::CarController& car) {
    engine::GameObject& root = *car.gameObject();
    // May be null: the branches that use it then skip those parts and still do the rest.
    auto* look = root.GetComponent<Customizeation_V3>();
    if (code == "zuli") {
        // Relative to the present height, so each use adds another 250: from y = 2 to 252, then to
        // 502.
        Place(car, car.transform()->position() + glm::vec3(0.0f, 250.0f, 0.0f));
    } else if (code == "pemoru") {
        // The default tyres are found by object name, the fitted ones through the fields of
        // Customizeation_V3; both sets are hidden, whichever is in use.
        for (const char* name : {"Default_FL", "Default_FR", "Default_RL", "Default_RR"})
            Hide(root.Find(name));
        if (look)
            for (engine::GameObject* tyre : {look->FL_Tire, look->FR_Tire, look->RL_Tire, look->RR_Tire})
                Hide(tyre);
        // Every brake caliper the car carries, wherever its model put it.
        std::vector<engine::GameObject*> all{&root};
        // Walks the whole hierarchy breadth first. The list grows while it is read, so it is
        // indexed: push_back may reallocate and would invalidate iterators.
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t c = 0; c < all[i]->childCount(); ++c) all.push_back(all[i]->GetChild(c));
        for (engine::GameObject* object : all)
            if (object->name().find("Caliper") != std::string::npos) Hide(object);
    } else if (code == "kitra") {
        // The rotation is set, not added to the present one, so repeating the code does not turn
        // the chassis back.
        if (engine::GameObject* chassis = Chassis(car))
            chassis->transform()->SetRotation(Euler(0.0f, 0.0f, 180.0f));
    } else if (code == "dulse") {
        if (engine::GameObject* chassis = Chassis(car))
            for (auto* mesh : chassis->GetComponentsInChildren<engine::MeshRenderer>(true))
                mesh->SetEnabled(false);
        if (look) {
            Hide(look->PelakFront);
            Hide(look->PelakRear);
            if (look->BehindWindowSprite) look->BehindWindowSprite->SetEnabled(false);
        }
    } else if (code == "vensa") {
        // DisableVensa reverses both steps of this branch; a change here needs its counterpart
        // there.
        for (auto* projector : root.GetComponentsInChildren<engine::Projector>(true))
            projector->SetEnabled(false);
        car.transform()->SetLocalScale(glm::vec3(0.5f));
    } else if (code == "morik") {
        if (engine::GameObject* chassis = Chassis(car))
            chassis->transform()->SetRotation(Euler(0.0f, 180.0f, 0.0f));
    } else if (code == "telbo") {
        // Passed as a Ref, not a plain reference, because the coroutine outlives this call.
        StartCoroutine(Shake(engine::Ref<engine::CarController>(&car)));
    } else if (code == "quarnivelo") {
        if (look) {
            for (engine::Renderer* body : look->BodyRendrers)
                if (body) body->material()->SetTexture("_DiffuseMap", DecalMolvek);
            if (look->BehindWindowSprite) {
                look->BehindWindowSprite->sprite = WinMolvek;
                look->BehindWindowSprite->transform()->SetLocalScale({0.25f, 0.25f, 0.1f});
            }
        }
    }
}

// Six one-second steps tilting the car about x and z, +20° then -20° in turn: it ends as it began.
engine::Routine CheatCode::Shake(engine::Ref<engine::CarController> car) {
    for (int step = 0; step < 6; ++step) {
        co_await engine::WaitForSeconds(1.0f);
        // The car may be gone after the one-second wait, so it is tested before each use.
        if (!car) co_return;
        const float angle = step % 2 == 0 ? 20.0f : -20.0f;
        // Multiplying on the right tilts about the car's own axes, whatever its heading; steps 0,
        // 2 and 4 use +20°, steps 1, 3 and 5 use -20°.
        Turn(*car, car->transform()->rotation() * Euler(angle, 0.0f, angle));
    }
}

void CheatCode::RemoveInput() {
    if (InputTXT) InputTXT->SetText("");
    if (CheatCodePanel) CheatCodePanel->SetActive(false);
}

void CheatCode::DisableVensa() {
    if (!PlayerCar) return;
    // No record is kept of which projectors were on before, so every one found is enabled.
    for (auto* projector : PlayerCar->gameObject()->GetComponentsInChildren<engine::Projector>(true))
        projector->SetEnabled(true);
    PlayerCar->transform()->SetLocalScale(glm::vec3(1.0f));
}

void CheatCode::Reflect(engine::TypeBuilder<CheatCode>& t) {
    VORNIK_FIELDS(t, CheatCodePanel, DecalMolvek, WinMolvek);
    t.Op("Acsept", &CheatCode::Acsept)
        .Op("RemoveInput", &CheatCode::RemoveInput)
        .Op("DisableVensa", &CheatCode::DisableVensa);
}

}  // namespace game
