#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A list of listeners called by Invoke (a button's onClick, a slider's onValueChanged).
///
/// Calls are guarded like the engine's hooks: a listener that throws ends that call only; the
/// failure goes to the failure sink (widgets log it with their type and object path) and the
/// remaining listeners still run. Listeners may add or remove listeners while being called;
/// such changes take effect from the next Invoke.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    /// Receives the message of a listener that threw.
    using FailureSink = std::function<void(std::string_view message)>;
    /// Identifies one added listener for RemoveListener.
    using ListenerId = uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    ListenerId AddListener(Listener listener) {
        ListenerId id = ++lastId_;
        listeners_.push_back(Entry{id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    /// Calls every listener in the order they were added.
    void Invoke(Args... args) {
        std::vector<Entry> snapshot = listeners_;
        for (const Entry& entry : snapshot) {
            if (!*entry.listener) continue;
            try {
                (*entry.listener)(args...);
            } catch (const std::exception& e) {
                Report(e.what());
            } catch (...) {
                Report("unknown exception");
            }
        }
    }

    void SetFailureSink(FailureSink sink) { sink_ = std::move(sink); }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> listener;
    };

    void Report(std::string_view message) {
        if (sink_) sink_(message);
    }

    std::vector<Entry> listeners_;
    ListenerId lastId_ = 0;
    FailureSink sink_;
};

}  // namespace engine
