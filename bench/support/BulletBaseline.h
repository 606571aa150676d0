#pragma once

#include <memory>

namespace bench {

/// A plain Bullet scene with no engine objects: raycast vehicles driving circles on a ground of two
/// triangles, built like the engine builds its cars. The physics benchmark measures the engine layer's
/// step against this one's. Like the engine's, each car's wheel rays skip its own body (Bullet's
/// default vehicle ray caster tests them against it too, about 40 % of the step); `ownBodyRays`
/// keeps that default for comparison.
class BulletBaseline {
public:
    explicit BulletBaseline(int cars, bool ownBodyRays = false);
    ~BulletBaseline();
    BulletBaseline(const BulletBaseline&) = delete;
    BulletBaseline& operator=(const BulletBaseline&) = delete;

    /// One world step with the vehicles' inputs set as a driver would.
    void Step(float dt);
    /// Mean speed of the vehicles (km/h), to check that they drive.
    float AverageSpeed() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bench
