/*
 * Hands out the ground contact stored in a wheel and registers the wheel's fields by name for
 * reflection.
 */
#include "engine/vehicle/WheelCollider.h"

namespace engine {

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    // On false the caller's hit keeps its old contents, so check the result before reading it.
    if (!isGrounded) return false;
    hit = hit_;
    return true;
}

// The alternate models, the world rotation and the private contact, side flags and spin are not
// registered, so reflection does not reach them.
void WheelCollider::Reflect(TypeBuilder<WheelCollider>& t) {
    using W = WheelCollider;
    t.Field("radius", &W::radius).Field("mass", &W::mass).Field("suspensionDistance", &W::suspensionDistance);
    t.Field("rideReferenceDistance", &W::rideReferenceDistance).Field("rideHeightShare", &W::rideHeightShare);
    t.Field("suspensionSpring", &W::suspensionSpring).Field("suspensionDamper", &W::suspensionDamper);
    t.Field("camber", &W::camber).Field("grip", &W::grip).Field("wheelModel", &W::wheelModel);
    t.Field("isGrounded", &W::isGrounded).Field("rpm", &W::rpm).Field("steerAngle", &W::steerAngle);
    t.Field("motorTorque", &W::motorTorque).Field("brakeTorque", &W::brakeTorque);
    t.Field("compression", &W::compression).Field("skidmarkActive", &W::skidmarkActive);
    t.Field("smokeIntensity", &W::smokeIntensity).Field("worldPosition", &W::worldPosition);
}

}  // namespace engine
