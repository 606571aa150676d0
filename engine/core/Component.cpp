/*
 * Gives a component its access to the object and engine it belongs to, mostly by forwarding calls.
 * The parts with logic of their own are enabling, which asks the engine to make the component live
 * or dead, the detection of hooks that are not overridden, and delayed calls, which run as
 * routines recorded in the engine's shared state. Forwarding goes through gameObject_, so it works
 * only once the component is attached.
 */
#include "engine/core/Component.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/EngineState.h"

namespace engine {

namespace {

// These bits must match the literals 1, 2 and 4 that Engine::Tick tests, and together they make up
// the initial hooks_ value of 7.
constexpr uint8_t kFixedHook = 1, kUpdateHook = 2, kLateHook = 4;

Routine InvokeLoop(Component* self, std::string operation, float delay, float repeat) {
    co_await WaitForSeconds(delay);
    while (true) {
        // A failed call throws out of the routine, so a repeating invoke ends at its first
        // failure.
        if (auto error = Component::CallOperation(*self, operation)) throw std::runtime_error(*error);
        if (repeat <= 0.0f) co_return;
        co_await WaitForSeconds(repeat);
    }
}

}  // namespace

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_->transform();
}
Engine& Component::engine() const {
    return gameObject_->engine();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

// Before Awake, or while the object is inactive, only the flag changes; Awaken and ActiveChanged
// read it later. Setting the current value again runs no hook.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || destroyed_) return;
    Engine& e = engine();
    if (enabled) {
        if (awoken_ && !live_ && gameObject_->activeInHierarchy()) e.MakeLive(*this);
    } else if (live_) {
        e.MakeDead(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return live_;
}

// The base hooks only tell the engine that a class does not override them.
void Component::FixedUpdate() {
    // Clears this hook's bit on the first call, 7 becoming 6, so Tick skips it from then on. Once
    // all three bits are gone, CompactLive drops the component from the live list.
    hooks_ &= static_cast<uint8_t>(~kFixedHook);
}
void Component::Update() {
    hooks_ &= static_cast<uint8_t>(~kUpdateHook);
}
void Component::LateUpdate() {
    hooks_ &= static_cast<uint8_t>(~kLateHook);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return engine().StartCoroutine(*this, std::move(routine));
}
void Component::StopCoroutine(RoutineHandle handle) {
    engine().StopCoroutine(handle);
}
void Component::StopAllCoroutines() {
    engine().StopAllCoroutines(*this);
}
bool Component::IsRunning(RoutineHandle handle) const {
    return engine().IsRunning(handle);
}

void Component::Invoke(std::string_view operation, float delaySeconds) {
    InvokeRepeating(operation, delaySeconds, 0.0f);
}

void Component::InvokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds) {
    // The name is copied into a string because the routine outlives this call, and the caller's
    // view may not.
    RoutineHandle h = StartCoroutine(InvokeLoop(this, std::string(operation), delaySeconds, repeatSeconds));
    if (!h.valid()) return;
    auto& invokes = engine().state_->invokes;
    // Finished invokes are dropped whenever a new one is added, which keeps the list from growing
    // with each one-shot call.
    std::erase_if(invokes, [&](const auto& inv) { return !engine().IsRunning(inv.second); });
    invokes.emplace_back(this, h);
}

void Component::CancelInvoke() {
    auto& invokes = engine().state_->invokes;
    for (auto& inv : invokes)
        if (inv.first == this) engine().StopCoroutine(inv.second);
    std::erase_if(invokes, [this](const auto& inv) { return inv.first == this; });
}

GameObject* Component::Instantiate(const Template& templ, const glm::vec3& position,
                                   const glm::quat& rotation, GameObject* parent) const {
    return engine().Instantiate(templ, position, rotation, parent);
}

GameObject* Component::Instantiate(const Template& templ, GameObject* parent) const {
    // The quaternion takes w first, so this is the identity rotation.
    return engine().Instantiate(templ, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
}

void Component::Destroy(GameObject* object, float delaySeconds) const {
    engine().Destroy(object, delaySeconds);
}
void Component::Destroy(Component* component, float delaySeconds) const {
    engine().Destroy(component, delaySeconds);
}
void Component::DontDestroyOnLoad(GameObject* object) const {
    engine().DontDestroyOnLoad(object);
}

}  // namespace engine
