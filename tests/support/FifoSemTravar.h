#pragma once
// A FIFO under a file's name, and a guard for code that must not block on it: should the
// code still be waiting after a few seconds, the guard opens the FIFO's other end, which
// lets it go on, and reports the hang, so a regression fails instead of hanging the tests.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

inline bool CriarFifo(const std::string& caminho) { return ::mkfifo(caminho.c_str(), 0600) == 0; }

// Runs f on this thread; true when it came back by itself.
inline bool SemTravar(const std::string& fifo, const std::function<void()>& f, std::chrono::seconds prazo = std::chrono::seconds(5)) {
    std::mutex m;
    std::condition_variable cv;
    bool bFim = false;
    std::atomic<bool> bTravou{false};
    std::thread vigia([&] {
        std::unique_lock<std::mutex> l(m);
        while (!cv.wait_for(l, prazo, [&] { return bFim; })) {
            // Still inside f: give a blocked reader a writer (and a blocked writer a reader).
            bTravou = true;
            int a = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            int b = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
            if (a >= 0) ::close(a);
            if (b >= 0) ::close(b);
        }
    });
    f();
    {
        std::lock_guard<std::mutex> l(m);
        bFim = true;
    }
    cv.notify_one();
    vigia.join();
    return !bTravou;
}
