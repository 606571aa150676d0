/*
 * Publishes the latest awakened purchase-done notice through Instance, and has each Show start a
 * routine that hides the object by name.
 */
#include "game/boot/PurchasedDialog.h"

#include "engine/core/Engine.h"

namespace game {

PurchasedDialog* PurchasedDialog::Instance = nullptr;

void PurchasedDialog::Awake() {
    Instance = this;
}

void PurchasedDialog::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void PurchasedDialog::Show() {
    if (Dialog) Dialog->SetActive(true);
    // Timers are not restarted: with Shows at 0 s and 0.5 s, the first timer hides the notice at 1
    // s.
    StartCoroutine(HideLater());
}

engine::Routine PurchasedDialog::HideLater() {
    co_await engine::WaitForSeconds(ShowSeconds);
    if (engine::GameObject* notice = engine().Find(ObjectName)) notice->SetActive(false);
}

}  // namespace game
