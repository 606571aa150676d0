#pragma once

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/ui/Event.h"

namespace engine {

/// Routes the failures of an event's listeners to the engine's guard log line, naming the
/// widget's type, its object path and the event ("Button Canvas/Buy: onClick listener: ...").
template <class... Args>
void GuardEvent(const Component& owner, Event<Args...>& event, std::string_view eventName) {
    std::string what = std::string(eventName) + " listener";
    event.SetFailureSink([&owner, what](std::string_view message) {
        if (owner.gameObject() != nullptr) owner.engine().ReportException(&owner, what, message);
    });
}

}  // namespace engine
