/*
 * Keeps the newest 120 frame timings in a ring and works out averages and frame rates from it on
 * each call.
 */
#include "frontend/diagnostics/FrameStats.h"

namespace frontend {

void FrameStats::Add(const FrameTiming& timing) {
    ring_[next_] = timing;
    next_ = (next_ + 1) % kWindow;
    if (count_ < kWindow) ++count_;
    ++frames_;
    last_ = timing;
}

FrameTiming FrameStats::Average() const {
    FrameTiming sum;
    if (count_ == 0) return sum;
    // Until the ring fills, only the first count_ slots hold frames; afterwards all do, and a sum
    // does not depend on their order.
    for (std::size_t i = 0; i < count_; ++i) {
        sum.events += ring_[i].events;
        sum.simulation += ring_[i].simulation;
        sum.render += ring_[i].render;
        sum.ui += ring_[i].ui;
        sum.present += ring_[i].present;
        sum.wait += ring_[i].wait;
        sum.total += ring_[i].total;
    }
    double n = static_cast<double>(count_);
    return {sum.events / n,  sum.simulation / n, sum.render / n, sum.ui / n,
            sum.present / n, sum.wait / n,       sum.total / n};
}

double FrameStats::Fps() const {
    double ms = Average().total;
    return ms > 0 ? 1000.0 / ms : 0.0;
}

}  // namespace frontend

namespace frontend {

// An average total of 20 ms with 12 ms of wait leaves 8 ms busy: 125 frames per second, against
// the 50 that Fps gives.
double FrameStats::PossibleFps() const {
    double ms = Average().busy();
    return ms > 0 ? 1000.0 / ms : 0.0;
}

}  // namespace frontend
