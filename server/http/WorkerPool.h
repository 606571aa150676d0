#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vornik::server {

// A fixed set of threads that run queued jobs in order. The HTTP layer hands it the requests that are
// complete (headers and body read), so that reading and writing sockets never waits on a password check
// or the database, and a slow client never holds a thread.
class WorkerPool {
public:
    explicit WorkerPool(size_t threads);
    ~WorkerPool();  // runs what is queued, then joins
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Post(std::function<void()> job);

private:
    void Work();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace vornik::server
