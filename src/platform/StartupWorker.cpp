#include "platform/StartupWorker.h"

#include <deque>
#include <mutex>
#include <thread>

namespace StartupWorker {

namespace {
// The thread ends whenever the queue runs dry and a new one takes the next task, so no thread
// (nor the font caches Qt keeps per thread) outlives start-up's work.
class Worker {
public:
    ~Worker() { WaitUntilIdle(); }

    void WaitUntilIdle() {
        std::thread running;
        {
            std::lock_guard lock(mutex_);
            running = std::move(thread_);  // it runs until the queue is dry, then ends
        }
        if (running.joinable()) running.join();
    }

    std::shared_future<void> Post(std::function<void()> task) {
        std::packaged_task<void()> job(std::move(task));
        std::shared_future<void> done = job.get_future().share();
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
        if (!running_) {
            if (thread_.joinable()) thread_.join();  // it has left Run already
            running_ = true;
            thread_ = std::thread([this] { Run(); });
        }
        return done;
    }

private:
    void Run() {
        for (;;) {
            std::packaged_task<void()> job;
            {
                std::lock_guard lock(mutex_);
                if (queue_.empty()) {
                    running_ = false;
                    return;
                }
                job = std::move(queue_.front());
                queue_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::deque<std::packaged_task<void()>> queue_;
    bool running_ = false;
    std::thread thread_;
};

Worker& TheWorker() {
    static Worker w;
    return w;
}
}  // namespace

std::shared_future<void> Post(std::function<void()> task) { return TheWorker().Post(std::move(task)); }
void WaitUntilIdle() { TheWorker().WaitUntilIdle(); }

}  // namespace StartupWorker
