/*
 * Jobs pass through one mutex-guarded deque from Post to Work; the destructor sets stopping, wakes
 * all threads and joins them once they have drained the deque.
 */
#include "server/http/WorkerPool.h"

namespace vornik::server {

WorkerPool::WorkerPool(size_t count) {
    if (count == 0) count = 1;
    threads.reserve(count);
    for (size_t i = 0; i < count; ++i) threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (auto& thread : threads) thread.join();
}

void WorkerPool::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            // The wait ends on stopping or on work, so an empty queue here means shutdown; jobs
            // still queued run first.
            if (jobs.empty()) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        job();
    }
}

}  // namespace vornik::server
