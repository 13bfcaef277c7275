#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// A thread of its own that does jobs in the order they are given. Jobs still waiting when it is destroyed are dropped
/// undone.
class WorkerThread {
public:
    WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    ~WorkerThread();

    void Do(std::function<void()> job);

private:
    void Run();

    std::mutex mutex;
    std::condition_variable woken;
    std::deque<std::function<void()>> jobs;
    bool isEnding = false;
    std::thread thread;
};
