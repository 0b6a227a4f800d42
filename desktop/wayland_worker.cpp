#include "desktop/wayland_worker.h"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace orv::desktop::wl {

std::unique_ptr<WaylandWorker> WaylandWorker::start() {
    auto client = WaylandClient::connect();
    if (!client) return nullptr;
    const int wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd < 0) return nullptr;
    return std::unique_ptr<WaylandWorker>(new WaylandWorker(std::move(client), wakeFd));
}

WaylandWorker::WaylandWorker(std::unique_ptr<WaylandClient> client, int wakeFd)
    : client_(std::move(client)), wakeFd_(wakeFd), thread_([this] { loop(); }) {}

WaylandWorker::~WaylandWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(wakeFd_, &one, sizeof one);
    thread_.join();
    client_.reset();
    ::close(wakeFd_);
}

void WaylandWorker::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push(std::move(job));
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(wakeFd_, &one, sizeof one);
}

void WaylandWorker::runJobs() {
    std::uint64_t count = 0;
    [[maybe_unused]] auto drained = ::read(wakeFd_, &count, sizeof count);
    for (;;) {
        std::function<void()> job;
        {
            std::lock_guard lock(mutex_);
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop();
        }
        job();
    }
}

void WaylandWorker::loop() {
    // A program that stops reading a copied text half-way must not end the
    // calculator: writes to its pipe fail instead of raising SIGPIPE.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    bool connected = true;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
        // Whatever the compositor sent is handled before sleeping; a
        // connection that broke leaves only the jobs to wait for (they then
        // run against the dead connection, which does nothing).
        connected = connected && client_->dispatch(milliseconds{0});
        pollfd wanted[2] = {{wakeFd_, POLLIN, 0}, {client_->fd(), POLLIN, 0}};
        if (::poll(wanted, connected ? 2 : 1, -1) <= 0) continue;
        if (wanted[0].revents & POLLIN) runJobs();
    }
}

}  // namespace orv::desktop::wl
