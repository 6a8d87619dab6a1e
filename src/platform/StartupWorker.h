#pragma once
#include <functional>
#include <future>

// One worker thread for start-up's background work (reading the system's fonts, drawing the
// command pictures). Tasks run in the order they are posted and never two at once, so a task
// may count on the ones posted before it, and the work shares one thread and one heap arena.
namespace StartupWorker {

// Queues `task`; the future is ready once it has run.
std::shared_future<void> Post(std::function<void()> task);
// Returns once every task posted so far has run: the program calls it before its application
// object goes, which font work on the worker still needs.
void WaitUntilIdle();

}  // namespace StartupWorker
