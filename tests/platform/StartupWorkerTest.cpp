#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/StartupWorker.h"

// Tasks run one at a time in the order posted, also when the worker has run dry in between and
// a new thread takes over; waiting until idle returns only once all of them have run.
TEST(StartupWorker, RunsTasksInOrderOneAtATimeAndWaitsUntilIdle) {
    std::mutex m;
    std::vector<int> order;
    std::atomic<int> running{0}, most{0};
    auto task = [&](int n) {
        return [&, n] {
            const int now = ++running;
            most = std::max(most.load(), now);
            std::this_thread::sleep_for(std::chrono::milliseconds(n % 3));
            {
                std::lock_guard lock(m);
                order.push_back(n);
            }
            --running;
        };
    };
    std::shared_future<void> first = StartupWorker::Post(task(0));
    first.wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the worker runs dry and ends
    for (int n = 1; n < 40; ++n) StartupWorker::Post(task(n));
    StartupWorker::WaitUntilIdle();
    ASSERT_EQ(order.size(), 40u);
    for (int n = 0; n < 40; ++n) EXPECT_EQ(order[size_t(n)], n);
    EXPECT_EQ(most.load(), 1);
    StartupWorker::WaitUntilIdle();  // nothing queued: returns at once
}
