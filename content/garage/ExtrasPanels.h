#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class CameraSwitch;
class ContactUs;
class Dollar;
class RewardedAdHandler;
class TakeShot;
}  // namespace game

namespace content {

/// The garage's extras: the free-coins offer ("FreeCoins": the advert button "AdImage" and its
/// text "AdText") on the left above the camera buttons, the contact panel ("ContactPanel": the
/// studio's messenger, photo channel, e-mail, the store page) opened from the menu bar, and the
/// camera: the brand overlay "VornikBrandShot" that only pictures show, with `TakeShot` bound to
/// the camera's picture button.
struct ExtrasPanels {
    engine::GameObject* offer = nullptr;
    engine::GameObject* contact = nullptr;
    game::RewardedAdHandler* adverts = nullptr;
    game::ContactUs* contactUs = nullptr;
    game::TakeShot* shot = nullptr;
};

/// `ui` is the garage interface, `canvas` the scene's canvas (the overlay goes over everything),
/// `contactHost` the object that carries ContactUs (the menu bar binds its buttons to it).
ExtrasPanels BuildExtrasPanels(engine::GameObject& ui, engine::GameObject& canvas,
                               engine::GameObject& contactHost, game::Dollar* dollars,
                               game::CameraSwitch& cameras);

}  // namespace content
