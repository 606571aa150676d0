/*
 * Keeps the latest awakened notice reachable through Instance and pairs each Show with a routine
 * that later hides the object by name.
 */
#include "game/boot/NotEnoughMoneyDialog.h"

#include "engine/core/Engine.h"

namespace game {

NotEnoughMoneyDialog* NotEnoughMoneyDialog::Instance = nullptr;

void NotEnoughMoneyDialog::Awake() {
    Instance = this;
}

void NotEnoughMoneyDialog::OnDestroy() {
    // An older notice destroyed after a newer one awoke leaves Instance alone.
    if (Instance == this) Instance = nullptr;
}

void NotEnoughMoneyDialog::Show() {
    if (Dialog) Dialog->SetActive(true);
    StartCoroutine(HideLater());
}

engine::Routine NotEnoughMoneyDialog::HideLater() {
    co_await engine::WaitForSeconds(ShowSeconds);
    if (engine::GameObject* notice = engine().Find(ObjectName)) notice->SetActive(false);
}

}  // namespace game
