/*
 * Runs coroutines as cooperative routines, each tracked by a RoutineRecord. StartCoroutine moves a
 * frame into a record and runs it to its first suspension; an await stores a RoutineWait in the
 * frame's promise and makes that frame the record's leaf. ResumeRoutines later tests the leaf's
 * wait in the matching pass, and Resume continues it. Nested routines share the record of the
 * outermost one, and control passes directly between child and parent. FinishRoutine frees the
 * frames and returns the slot for reuse.
 */
#include "engine/core/Routine.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/EngineState.h"
#include "engine/log/Log.h"

namespace engine {

// ---------------------------------------------------------------- the coroutine type

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this check a self-move would destroy the frame it is meant to keep. The exchange
    // below empties the source, so only one Routine destroys the frame.
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Nests a child routine: it inherits the engine and record, remembers whom to return to, and
// becomes the leaf. Returning its handle starts it at once, within the same resume and without
// waiting for a pass.
std::coroutine_handle<> Routine::await_suspend(Handle awaiting) {
    promise_type& parent = awaiting.promise();
    assert(parent.record && "a Routine can only be awaited inside a started routine");
    promise_type& child = handle_.promise();
    child.engine = parent.engine;
    child.record = parent.record;
    child.parent = awaiting;
    parent.wait = RoutineWait{};
    parent.wait.kind = WaitKind::Child;
    parent.record->leaf = handle_;
    return handle_;
}

void Routine::promise_type::unhandled_exception() {
    // The exception is kept for Resume to report, and only the first one is kept.
    if (record && !record->error) record->error = std::current_exception();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& p = self.promise();
    p.wait = RoutineWait{};
    // A finished child hands control straight back to its parent. After an error, or at the
    // outermost frame, control returns to Resume instead, so a parent cannot catch what a nested
    // routine threw.
    if (p.parent && p.record && !p.record->error) {
        p.record->leaf = p.parent;
        p.parent.promise().wait = RoutineWait{};
        return p.parent;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::PollWait::await_suspend(Handle h) {
    RoutineWait w;
    w.kind = WaitKind::Poll;
    w.pollObject = object;
    w.poll = poll;
    detail::ArmWait(h, w);
}

void Routine::promise_type::WaitForRoutineEnd::await_suspend(Handle h) {
    engine = h.promise().engine;
    RoutineWait w;
    w.kind = WaitKind::Poll;
    // The awaiter itself is polled. It lives in the suspended frame, so its address holds until
    // the await ends.
    w.pollObject = this;
    w.poll = [](const void* p) { return static_cast<const WaitForRoutineEnd*>(p)->IsDone(); };
    detail::ArmWait(h, w);
}

bool Routine::promise_type::WaitForRoutineEnd::IsDone() const {
    // A routine asked to stop already counts as ended, as does a handle whose slot has been
    // reused.
    return !engine || !engine->IsRunning(handle);
}

// ---------------------------------------------------------------- waits

void detail::ArmWait(Routine::Handle h, RoutineWait wait) {
    Routine::promise_type& p = h.promise();
    assert(p.engine && p.record && "waits only work inside a routine started by StartCoroutine");
    // Both stamps guard against waking too early: the frame number holds back waits tested after
    // Update, and the epoch holds back fixed-step and end-of-frame waits armed during the pass
    // that is running.
    wait.frame = p.engine->time_.frameCount();
    wait.epoch = p.engine->state_->epoch;
    p.wait = wait;
    p.record->leaf = h;
}

namespace {
Engine& EngineOf(Routine::Handle h) {
    assert(h.promise().engine);
    return *h.promise().engine;
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    RoutineWait w;
    w.kind = WaitKind::Seconds;
    // The deadline is an absolute point in game time. Even a wait of 0 seconds lasts into a later
    // frame, because of the frame check in ResumeRoutines.
    w.until = EngineOf(h).time().timeAsDouble() + seconds;
    detail::ArmWait(h, w);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    RoutineWait w;
    w.kind = WaitKind::RealSeconds;
    // Measured on the unscaled clock, so time scaling does not stretch or shorten it.
    w.until = EngineOf(h).time().unscaledTimeAsDouble() + seconds;
    detail::ArmWait(h, w);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    RoutineWait w;
    w.kind = WaitKind::NextFrame;
    detail::ArmWait(h, w);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    RoutineWait w;
    w.kind = WaitKind::EndOfFrame;
    detail::ArmWait(h, w);
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
    RoutineWait w;
    w.kind = WaitKind::FixedUpdate;
    detail::ArmWait(h, w);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    RoutineWait w;
    w.kind = WaitKind::Until;
    // Only a pointer is stored; the condition stays alive inside the suspended frame that holds
    // the awaiter.
    w.predicate = &condition;
    detail::ArmWait(h, w);
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    RoutineWait w;
    w.kind = WaitKind::While;
    w.predicate = &condition;
    detail::ArmWait(h, w);
}

// ---------------------------------------------------------------- the scheduler

RoutineHandle Engine::StartCoroutine(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner.gameObject_ || !owner.gameObject_->activeInHierarchy_ || owner.gameObject_->dying_ ||
        owner.destroyed_) {
        log_->Write("StartCoroutine: " + owner.TypeName() + " on " +
                    (owner.gameObject_ ? owner.gameObject_->path() : std::string("(no object)")) +
                    " is not active; the routine does not start");
        return {};
    }
    EngineState& s = *state_;
    RoutineRecord* record;
    // Freed slots are reused before the list grows. Records are held by unique_ptr, so the
    // pointers kept in promises survive that growth.
    if (!s.freeSlots.empty()) {
        record = s.routines[s.freeSlots.back()].get();
        s.freeSlots.pop_back();
    } else {
        s.routines.push_back(std::make_unique<RoutineRecord>());
        record = s.routines.back().get();
        record->slot = static_cast<uint32_t>(s.routines.size() - 1);
    }
    record->owner = &owner;
    record->root = routine.Release();
    record->leaf = record->root;
    // A new generation for each start makes old handles to a reused slot stop matching. The
    // counter skips 0 when it wraps.
    record->generation = s.nextGeneration++;
    if (s.nextGeneration == 0) s.nextGeneration = 1;
    record->inUse = true;
    record->executing = false;
    record->stopRequested = false;
    record->error = nullptr;
    Routine::promise_type& p = record->root.promise();
    p.engine = this;
    p.record = record;
    ++owner.routineCount_;
    ++s.runningRoutines;
    // Built before Resume, since the routine may run to its end there and release the record. The
    // caller then gets a handle that is no longer running.
    RoutineHandle handle{record->slot, record->generation};
    Resume(*record);
    return handle;
}

RoutineRecord* Engine::RecordOf(RoutineHandle handle) const {
    if (!handle.valid() || handle.slot >= state_->routines.size()) return nullptr;
    RoutineRecord* r = state_->routines[handle.slot].get();
    // If slot 3 held generation 7 and was reused as generation 12, a handle {3, 7} finds nothing.
    return r->inUse && r->generation == handle.generation ? r : nullptr;
}

bool Engine::IsRunning(RoutineHandle handle) const {
    RoutineRecord* r = RecordOf(handle);
    return r && !r->stopRequested;
}

size_t Engine::runningRoutineCount() const {
    return state_->runningRoutines;
}

void Engine::StopCoroutine(RoutineHandle handle) {
    if (RoutineRecord* r = RecordOf(handle)) {
        // A routine that is executing, for example one stopping itself, cannot have its frame
        // destroyed under it. The flag makes Resume finish it at its next suspension.
        if (r->executing)
            r->stopRequested = true;
        else
            FinishRoutine(*r);
    }
}

void Engine::StopAllCoroutines(Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (auto& r : state_->routines) {
        if (!r->inUse || r->owner != &owner) continue;
        if (r->executing)
            r->stopRequested = true;
        else
            FinishRoutine(*r);
        if (owner.routineCount_ == 0) break;
    }
}

// Bookkeeping comes before the frame is destroyed, because destructors of the routine's locals may
// call back into the engine and must find this routine gone.
void Engine::FinishRoutine(RoutineRecord& r) {
    assert(r.inUse && !r.executing);
    EngineState& s = *state_;
    r.inUse = false;
    Routine::Handle root = std::exchange(r.root, {});
    r.leaf = {};
    if (r.owner) {
        assert(r.owner->routineCount_ > 0);
        --r.owner->routineCount_;
    }
    r.owner = nullptr;
    --s.runningRoutines;
    s.freeSlots.push_back(r.slot);
    // Destroying the outermost frame destroys the nested ones it holds.
    if (root) root.destroy();
}

void Engine::Resume(RoutineRecord& r) {
    r.executing = true;
    // One call can pass through several nested frames and change r.leaf before it returns.
    r.leaf.resume();
    r.executing = false;
    if (r.error) {
        std::exception_ptr error = std::exchange(r.error, nullptr);
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            // Reported before FinishRoutine, which clears the owner.
            ReportException(r.owner, "routine", e.what());
        } catch (...) {
            ReportException(r.owner, "routine", "unknown exception");
        }
        FinishRoutine(r);
    } else if (r.root.done() || r.stopRequested) {
        FinishRoutine(r);
    }
}

void Engine::ResumeRoutines(ResumePass pass) {
    EngineState& s = *state_;
    // Waits armed during this pass get the next epoch: in pass 5 they are stamped 6, fail the <=
    // test and are left for a later pass.
    uint64_t epoch = s.epoch++;
    int64_t frame = time_.frameCount_;
    // The small margin absorbs rounding: ten steps of 0.1 add up to slightly less than 1.0 but
    // should still meet a one-second deadline.
    double now = time_.time_ + 1e-9;
    double realNow = time_.unscaledTime_ + 1e-9;
    // Resumed routines may start others and grow the list, so the loop uses indexes and a count
    // fixed up front.
    size_t count = s.routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineRecord& r = *s.routines[i];
        if (!r.inUse || r.executing || r.stopRequested) continue;
        const RoutineWait& w = r.leaf.promise().wait;
        bool ready = false;
        switch (pass) {
            case ResumePass::Fixed:
                ready = w.kind == WaitKind::FixedUpdate && w.epoch <= epoch;
                break;
            case ResumePass::EndOfFrame:
                ready = w.kind == WaitKind::EndOfFrame && w.epoch <= epoch;
                break;
            case ResumePass::AfterUpdate:
                // A wait armed in frame 10 is first tested in frame 11, so a routine advances past
                // such a wait at most once a frame.
                if (w.frame >= frame) break;
                switch (w.kind) {
                    case WaitKind::NextFrame:
                        ready = true;
                        break;
                    case WaitKind::Seconds:
                        ready = now >= w.until;
                        break;
                    case WaitKind::RealSeconds:
                        ready = realNow >= w.until;
                        break;
                    case WaitKind::Until:
                    case WaitKind::While:
                    case WaitKind::Poll: {
                        bool ok = Guarded(r.owner, "routine", [&] {
                            // Until needs the condition to be true and While needs it false, so
                            // one comparison serves both.
                            if (w.kind == WaitKind::Poll)
                                ready = w.poll(w.pollObject);
                            else
                                ready = (*w.predicate)() == (w.kind == WaitKind::Until);
                        });
                        // A condition that throws ends its routine, and the loop goes on with the
                        // next one.
                        if (!ok) {
                            FinishRoutine(r);
                            continue;
                        }
                        break;
                    }
                    default:
                        break;
                }
                break;
        }
        if (ready) Resume(r);
    }
}

}  // namespace engine
