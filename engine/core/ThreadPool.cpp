/*
 * Runs work on a few threads and counts what is unfinished, so that Join knows when to stop them.
 * Admit counts a piece unless the pool is closed, and Finish takes it off again. Delayed work is
 * counted while its timer is set up and again once it is posted, but not while it waits, so Join
 * does not wait for it.
 */
#include "engine/core/ThreadPool.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include <condition_variable>
#include <mutex>

namespace Engine::ThreadPool {

namespace {

constexpr int ThreadCount = 4;

// Work that keeps posting more work must not keep the game from quitting.
constexpr auto LongestDrain = 2s;

class Pool {
public:
    ~Pool() { Join(); }

    void Post(std::function<void()> work) {
        if (!Admit()) {
            return;
        }
        boost::asio::post(_threads, [this, work = std::move(work)]() mutable {
            // Moving the work out destroys it, with its captures, before Finish may let Join go
            // on.
            Log::Guarded(std::exchange(work, nullptr));
            Finish();
        });
    }

    void PostAfter(Seconds delay, std::function<void()> work) {
        if (!Admit()) {
            return;
        }
        // The handler holds the timer, which would cancel its wait if destroyed. Rounding up keeps
        // it from firing early.
        const auto timer = std::make_shared<boost::asio::steady_timer>(
            _threads, std::chrono::ceil<boost::asio::steady_timer::duration>(delay));
        timer->async_wait([this, timer, work = std::move(work)](auto) mutable { Post(std::move(work)); });
        Finish();
    }

    void Join() {
        std::unique_lock lock(_mutex);
        _idle.wait_for(lock, LongestDrain, [this] { return _unfinished == 0; });
        // Set under the lock that the wait returns with, so no work is admitted between the last
        // count and the closing.
        _closed = true;
        lock.unlock();
        // Drops queued work and pending timers; join then waits for what is already running.
        _threads.stop();
        _threads.join();
    }

private:
    bool Admit() {
        const std::lock_guard lock(_mutex);
        _unfinished += _closed ? 0 : 1;
        return !_closed;
    }

    void Finish() {
        const std::lock_guard lock(_mutex);
        if (--_unfinished == 0) {
            _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _idle;
    int _unfinished = 0;
    bool _closed = false;
    // Declared last and so destroyed first, while the mutex and the count that its work uses still
    // exist.
    boost::asio::thread_pool _threads{ThreadCount};
};

} // namespace

void Post(std::function<void()> work) {
    Global<Pool>().Post(std::move(work));
}

void PostAfter(Seconds delay, std::function<void()> work, std::stop_token stop) {
    Global<Pool>().PostAfter(delay, [work = std::move(work), stop = std::move(stop)] {
        // Tested when the work is about to run, not when the delay begins.
        if (!stop.stop_requested()) {
            work();
        }
    });
}

void Join() {
    Global<Pool>().Join();
}

} // namespace Engine::ThreadPool
