#pragma once
#include <functional>
#include <future>
#include <mutex>

// One worker thread for start-up's background work (reading the system's fonts, drawing the
// command pictures). Tasks run in the order they are posted and never two at once, so a task
// may count on the ones posted before it, and the work shares one thread and one heap arena.
namespace StartupWorker {

// Queues `task`; the future is ready once it has run.
std::shared_future<void> Post(std::function<void()> task);
// Returns once every task posted so far has run: the program calls it before its application
// object goes, which font work on the worker still needs.
void WaitUntilIdle();

// A value the main thread wants later (the pictures of buttons): made on the worker once
// Start is called, or, where nobody started it, made by the first Get.
template <typename T>
class Prepared {
public:
    explicit Prepared(T (*make)()) : make_(make) {}

    void Start() {
        std::call_once(started_, [this] { made_ = Post([this] { value_ = make_(); }); });
    }
    const T& Get() {
        std::call_once(started_, [this] { value_ = make_(); });
        if (made_.valid()) made_.wait();  // started on the worker
        return value_;
    }

private:
    T (*make_)();
    std::once_flag started_;
    std::shared_future<void> made_;
    T value_{};
};

}  // namespace StartupWorker
