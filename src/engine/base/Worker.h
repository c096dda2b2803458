#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <type_traits>

namespace engine {

/// A thread that runs jobs one after another, away from the frame. A job touches nothing but what it holds, since
/// whoever asked for it may be gone by the time that it runs.
class Worker {
 public:
  /// The one that decodes pictures ahead of their first frame: a screen full of them costs neither a thread nor a heap
  /// each.
  static Worker& Decoding();

  Worker() = default;
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  /// Lets the running job finish, and drops those that wait.
  ~Worker();

  template <class Job>
  std::future<std::invoke_result_t<Job>> Run(Job job) {
    std::packaged_task<std::invoke_result_t<Job>()> task(std::move(job));
    std::future<std::invoke_result_t<Job>> result = task.get_future();
    Push(std::packaged_task<void()>([task = std::move(task)]() mutable { task(); }));
    return result;
  }

 private:
  void Push(std::packaged_task<void()> job);
  void Serve();

  std::mutex mutex;
  std::condition_variable wanted;
  std::deque<std::packaged_task<void()>> jobs;
  bool isStopping = false;
  std::thread thread{[this] { Serve(); }};  ///< Last, so that it starts on a whole worker.
};

}  // namespace engine
