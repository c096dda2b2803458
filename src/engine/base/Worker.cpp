/*
 * Runs queued jobs in order on one thread: Push appends under the mutex and wakes Serve, which
 * takes the front job.
 */
#include "engine/base/Worker.h"

namespace engine {

Worker& Worker::Decoding() {
  static Worker* const worker = new Worker;
  return *worker;
}

void Worker::Push(std::packaged_task<void()> job) {
  {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
  }
  wanted.notify_one();
}

void Worker::Serve() {
  for (;;) {
    std::packaged_task<void()> job;
    {
      std::unique_lock lock(mutex);
      wanted.wait(lock, [this] { return !jobs.empty(); });
      job = std::move(jobs.front());
      jobs.pop_front();
    }
    // Runs with the mutex released, so that Push need not wait for a long job to finish.
    job();
  }
}

}  // namespace engine
