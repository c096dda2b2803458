#include "engine/base/Worker.h"

namespace engine {

Worker& Worker::Decoding() {
  static Worker worker;
  return worker;
}

Worker::~Worker() {
  {
    const std::scoped_lock lock(mutex);
    isStopping = true;
  }
  wanted.notify_one();
  thread.join();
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
      wanted.wait(lock, [this] { return isStopping || !jobs.empty(); });
      if (isStopping) return;
      job = std::move(jobs.front());
      jobs.pop_front();
    }
    job();
  }
}

}  // namespace engine
