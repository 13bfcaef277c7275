/*
 * Runs queued jobs one at a time on one thread, which sleeps while the queue is empty.
 */
#include "platform/drawing/WorkerThread.h"

// `thread` is declared last, so what `Run` uses exists before it starts.
WorkerThread::WorkerThread() : thread(&WorkerThread::Run, this) {}

WorkerThread::~WorkerThread() {
    {
        const std::scoped_lock lock(mutex);
        isEnding = true;
        jobs.clear();
    }
    woken.notify_one();
    thread.join();
}

void WorkerThread::Do(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
    }
    woken.notify_one();
}

void WorkerThread::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        woken.wait(lock, [this] { return isEnding || !jobs.empty(); });
        if (isEnding) return;
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Unlocked, so that a job may itself call `Do` without a deadlock.
        lock.unlock();
        job();
        lock.lock();
    }
}
