#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class CarController;
class Component;
class GameObject;
}  // namespace engine

namespace game {

class StopZonePanel;

/// What the cargo job's pickup points (with and without the clock) share: the panel's buttons
/// answered by the point, and the load taken on.
class CargoPickup {
public:
    /// Wires the point's OkPanel and ClosePanel to its OkPressed and ClosePanelPressed, for as long as
    /// the point lives.
    template <class Point>
    static void Connect(Point& point) {
        engine::Ref<Point> self(&point);
        if (point.OkPanel)
            point.OkPanel->onClick.AddListener([self] {
                if (self) self->OkPressed();
            });
        if (point.ClosePanel)
            point.ClosePanel->onClick.AddListener([self] {
                if (self) self->ClosePanelPressed();
            });
    }

    /// The offer taken: control back and the panel closed (the point goes out, so no later step
    /// would), the car loaded with the rear its air suspension has chosen, the point put out.
    static void Load(engine::Component& point, StopZonePanel& zone, engine::CarController* car,
                     engine::GameObject* panel, bool& isShowed);
};

}  // namespace game
