#pragma once
// A thread that owns the Wayland connection: it answers the compositor at
// all times (the window history must follow every activation, and a copied
// text must be handed over whenever a program asks for it, also while the
// calculator's own thread is busy), and runs the calculator's jobs on the
// connection one at a time.
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>

#include "desktop/wayland_client.h"

namespace orv::desktop::wl {

class WaylandWorker {
public:
    // Connects and starts the thread; nullptr when there is no compositor.
    static std::unique_ptr<WaylandWorker> start();
    ~WaylandWorker();
    WaylandWorker(const WaylandWorker&) = delete;
    WaylandWorker& operator=(const WaylandWorker&) = delete;

    // Runs `job` on the connection's thread and returns its result.
    template <class Job>
    auto run(Job job) -> decltype(job(std::declval<WaylandClient&>())) {
        using Result = decltype(job(std::declval<WaylandClient&>()));
        auto task = std::make_shared<std::packaged_task<Result()>>(
            [this, job = std::move(job)]() mutable { return job(*client_); });
        auto result = task->get_future();
        post([task] { (*task)(); });
        return result.get();
    }

private:
    WaylandWorker(std::unique_ptr<WaylandClient> client, int wakeFd);
    void post(std::function<void()> job);
    void loop();
    void runJobs();

    std::unique_ptr<WaylandClient> client_;
    int wakeFd_;
    std::mutex mutex_;
    std::queue<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace orv::desktop::wl
