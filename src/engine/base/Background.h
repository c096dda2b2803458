#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace engine {

/// One thread for work that a frame should not wait for: decoding the pictures that are about to be shown, and making a
/// walkable mesh again. Jobs run one at a time in the order given, so a panel full of them costs neither a thread nor
/// a heap each.
namespace Background {

void Push(std::function<void()> job);

/// Runs `work` on the background thread. It must touch nothing that another thread may change or destroy meanwhile,
/// so it keeps its own copy of what it reads; and neither it nor its result may be an `Object`, which only the main
/// thread makes and destroys.
template <class Work>
std::future<std::invoke_result_t<Work>> Run(Work work) {
  auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
  auto result = task->get_future();
  Push([task] { (*task)(); });
  return result;
}

}  // namespace Background

}  // namespace engine
