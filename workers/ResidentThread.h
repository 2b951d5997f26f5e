#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace mondaro {

// A thread that stays for its owner's lifetime and runs one body at a time, handed over by Run.
// Waking a thread that waits is a matter of microseconds; starting a new one for every search
// waited milliseconds on a machine whose processors were shared, before the search's first step.
// The destructor lets a body that runs finish, then ends the thread.
class ResidentThread {
public:
    ResidentThread();
    ~ResidentThread();
    ResidentThread(const ResidentThread&) = delete;
    ResidentThread& operator=(const ResidentThread&) = delete;

    // Hands `body` to the thread and returns at once; a body still running is waited for first.
    void Run(std::function<void()> body);
    // Returns once the body last handed over has returned.
    void Wait();

private:
    void Serve();

    std::mutex lock_;
    std::condition_variable work_;  // a body was handed over, or the thread is to end
    std::condition_variable done_;  // the body has returned
    std::function<void()> body_;    // handed over, not yet taken
    bool busy_ = false;             // from Run until the body has returned
    bool quit_ = false;
    std::thread thread_;  // last: it starts once the members it reads exist
};

}  // namespace mondaro
