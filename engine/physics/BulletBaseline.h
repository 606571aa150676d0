#pragma once

#include <memory>

namespace engine {

/// A plain Bullet scene with no engine objects: raycast vehicles driving circles on a ground of two
/// triangles, built like the engine builds its cars. The physics benchmark measures the engine layer's step
/// against this one's (the benchmark target cannot include Bullet itself).
class BulletBaseline {
public:
    explicit BulletBaseline(int cars);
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

}  // namespace engine
