#include "frontend/render/WindowFrameCapture.h"

namespace frontend {

void WindowFrameCapture::SaveWaiting(const Saver& save) {
    if (!waiting()) return;
    for (Request& request : TakeWaiting()) {
        Answer(std::move(request), save(request.path.string()));
    }
}

}  // namespace frontend
