#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <type_traits>

namespace engine {

/// A thread that runs jobs one after another, away from the frame, for as long as the program runs. A job touches
/// nothing but what it holds, since whoever asked for it may be gone by the time that it runs.
class Worker {
 public:
  /// The one that decodes pictures ahead of their first frame: a screen full of them costs neither a thread nor a heap
  /// each.
  static Worker& Decoding();

  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  /// Never stopped: the program leaves without waiting for a job, and a thread that ends just before the program does
  /// trips up the leak checker of the sanitizer build.
  ~Worker() = delete;

  template <class Job>
  std::future<std::invoke_result_t<Job>> Run(Job job) {
    std::packaged_task<std::invoke_result_t<Job>()> task(std::move(job));
    std::future<std::invoke_result_t<Job>> result = task.get_future();
    Push(std::packaged_task<void()>([task = std::move(task)]() mutable { task(); }));
    return result;
  }

 private:
  Worker() = default;

  void Push(std::packaged_task<void()> job);
  [[noreturn]] void Serve();

  std::mutex mutex;
  std::condition_variable wanted;
  std::deque<std::packaged_task<void()>> jobs;
  std::thread thread{[this] { Serve(); }};  ///< Last, so that it starts on a whole worker.
};

}  // namespace engine
