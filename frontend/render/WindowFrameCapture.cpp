/*
 * Saves the frame once for each waiting request and answers each with its own result, so one
 * failure doesn't stop the rest.
 */
#include "frontend/render/WindowFrameCapture.h"

namespace frontend {

void WindowFrameCapture::SaveWaiting(const Saver& save) {
    if (!waiting()) return;
    for (Request& request : TakeWaiting()) {
        std::string error = save(request.path.string());
        Answer(std::move(request),
               error.empty() ? engine::Result<void>() : engine::Result<void>::Fail(error));
    }
}

}  // namespace frontend
