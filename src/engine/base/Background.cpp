/*
 * Runs queued jobs one after another on a single thread, which starts with the first `Push`. The
 * mutex guards the queue and the stop flag, and the condition variable wakes the thread for
 * either.
 */
#include "engine/base/Background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine::Background {
namespace {

class Worker {
 public:
  static Worker& Instance() {
    static Worker worker;
    return worker;
  }

  void Push(std::function<void()> job) {
    {
      const std::scoped_lock lock(mutex);
      jobs.push_back(std::move(job));
    }
    wanted.notify_one();
  }

  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  ~Worker() {
    {
      const std::scoped_lock lock(mutex);
      isStopping = true;
    }
    wanted.notify_one();
    // Waits for the job in hand to finish.
    thread.join();
  }

 private:
  Worker() = default;

  void Run() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex);
        wanted.wait(lock, [this] { return isStopping || !jobs.empty(); });
        // Checked before the queue, so jobs still waiting at shutdown are dropped unrun.
        if (isStopping) return;
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      // Runs outside the lock, so that `Push` need not wait for a long job.
      job();
    }
  }

  std::mutex mutex;
  std::condition_variable wanted;
  std::deque<std::function<void()>> jobs;
  bool isStopping = false;
  std::thread thread{[this] { Run(); }};  ///< Last, so that it starts on a whole worker.
};

}  // namespace

void Push(std::function<void()> job) { Worker::Instance().Push(std::move(job)); }

}  // namespace engine::Background
