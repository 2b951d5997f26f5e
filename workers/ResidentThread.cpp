#include "ResidentThread.h"

#include <utility>

namespace mondaro {

ResidentThread::ResidentThread() : thread_([this] { Serve(); }) {}

ResidentThread::~ResidentThread() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        quit_ = true;
    }
    work_.notify_one();
    thread_.join();
}

void ResidentThread::Run(std::function<void()> body) {
    Wait();
    {
        std::lock_guard<std::mutex> guard(lock_);
        body_ = std::move(body);
        busy_ = true;
    }
    work_.notify_one();
}

void ResidentThread::Wait() {
    std::unique_lock<std::mutex> guard(lock_);
    done_.wait(guard, [this] { return !busy_; });
}

void ResidentThread::Serve() {
    std::unique_lock<std::mutex> guard(lock_);
    for (;;) {
        work_.wait(guard, [this] { return quit_ || body_; });
        if (!body_) return;  // told to end, with nothing handed over
        std::function<void()> body = std::move(body_);
        body_ = nullptr;
        guard.unlock();
        body();
        body = nullptr;  // what the body held goes before the owner hears it has returned
        guard.lock();
        busy_ = false;
        done_.notify_all();
    }
}

}  // namespace mondaro
