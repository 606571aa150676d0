/*
 * Moves a capture request through two queues: CaptureFrame puts it in waiting_, the implementation
 * collects it with TakeWaiting and hands it back through Answer, and OnFrameBegin runs its
 * callback from answers_.
 */
#include "engine/device/FrameCapture.h"

#include "engine/core/Engine.h"
#include "engine/device/HeadlessFrameCapture.h"

namespace engine {

FrameCapture& FrameCapture::Of(Engine& engine) {
    if (auto* capture = engine.GetSystem<FrameCapture>()) return *capture;
    return engine.AddSystem<HeadlessFrameCapture>();
}

void FrameCapture::CaptureFrame(std::filesystem::path path, Done done) {
    waiting_.push_back(Request{std::move(path), std::move(done)});
}

std::vector<FrameCapture::Request> FrameCapture::TakeWaiting() {
    std::vector<Request> taken;
    taken.swap(waiting_);
    return taken;
}

void FrameCapture::Answer(Request request, Result<void> saved) {
    answers_.emplace_back(std::move(request.done), std::move(saved));
}

void FrameCapture::OnFrameBegin(Engine& engine) {
    if (answers_.empty()) return;
    std::vector<std::pair<Done, Result<void>>> answering;
    // Swapped out first, so the loop runs over a list that no callback can change.
    answering.swap(answers_);
    for (auto& [done, saved] : answering)
        if (done) engine.Guarded(nullptr, "frame capture", [&] { done(saved); });
}

}  // namespace engine
