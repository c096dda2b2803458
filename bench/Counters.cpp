/*
 * Replaces the global `operator new` and GL's drawing functions with versions that count and then
 * pass the work on to malloc or the real GL. The totals are never reset, so a caller reads one
 * before and after some work and takes the difference. Other readers give clock times and the
 * memory peak.
 */
#include "Counters.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <string>
#include <string_view>

namespace {

// One total a thread, so it needs no lock, and work handed to another thread does not show in it.
thread_local std::int64_t allocations = 0;
std::int64_t drawCalls = 0;

double Seconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Asking the dynamic linker at every allocation would weigh on what is measured, so each thread remembers the answer
/// for the address range of each library that it has asked about.
bool IsInGlDriver(const void* address) {
  struct Library {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    bool isDriver = false;
  };
  // A fixed array, because a container that allocates would call `operator new` and so come back
  // into this function.
  thread_local std::array<Library, 32> known{};
  thread_local std::size_t knownCount = 0;

  const auto at = reinterpret_cast<std::uintptr_t>(address);
  const auto* const remembered = std::find_if(known.begin(), known.begin() + knownCount, [at](const Library& library) {
    return at >= library.start && at < library.end;
  });
  if (remembered != known.begin() + knownCount) return remembered->isDriver;

  dl_find_object found{};
  // An address in no loaded object, such as generated code, counts as outside the driver and is
  // not remembered.
  if (_dl_find_object(const_cast<void*>(address), &found) != 0) return false;
  const std::string_view name = found.dlfo_link_map->l_name;
  const bool isDriver = std::ranges::any_of(std::array{"LLVM", "_dri", "gallium", "mesa"}, [name](const char* part) {
    return name.find(part) != std::string_view::npos;
  });
  // Once 32 libraries are known, further ones are looked up each time: slower, but with the same
  // answer.
  if (knownCount < known.size()) {
    known[knownCount++] = {reinterpret_cast<std::uintptr_t>(found.dlfo_map_start),
                           reinterpret_cast<std::uintptr_t>(found.dlfo_map_end), isDriver};
  }
  return isDriver;
}

void* Allocate(std::size_t size, const void* caller) {
  if (!IsInGlDriver(caller)) ++allocations;
  // malloc may return null for size 0, which would pass for a failure, while `operator new` must
  // return a real address.
  void* memory = std::malloc(size > 0 ? size : 1);
  if (!memory) throw std::bad_alloc();
  return memory;
}

// RTLD_NEXT finds the next definition of the name after this one, which is GL's own. Callers pass
// `__func__`, which matches the symbol since GL's functions have C linkage. An instanced draw
// counts once, however many instances it has.
template <class Function>
Function* Counted(const char* name) {
  ++drawCalls;
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The return address must be taken here: read inside Allocate, it could point to this operator and
// not to the code that asked for memory.
void* operator new(std::size_t size) { return Allocate(size, __builtin_return_address(0)); }
void* operator new[](std::size_t size) { return Allocate(size, __builtin_return_address(0)); }
// Memory comes from malloc above, so each form of delete must give it back with free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
  Counted<decltype(glDrawArrays)>(__func__)(mode, first, count);
}

void glDrawArraysInstanced(GLenum mode, GLint first, GLsizei count, GLsizei instancecount) {
  Counted<decltype(glDrawArraysInstanced)>(__func__)(mode, first, count, instancecount);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
  Counted<decltype(glDrawElements)>(__func__)(mode, count, type, indices);
}

void glDrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instancecount) {
  Counted<decltype(glDrawElementsInstanced)>(__func__)(mode, count, type, indices, instancecount);
}

namespace bench {

std::int64_t Allocations() { return allocations; }
std::int64_t DrawCalls() { return drawCalls; }

// Processor time of the calling thread alone, so time spent asleep or waiting is left out, unlike
// in WallMillis.
double ThreadMicros() { return Seconds(CLOCK_THREAD_CPUTIME_ID) * 1e6; }
double WallMillis() { return Seconds(CLOCK_MONOTONIC) * 1e3; }

double MillisSinceProcessStart() {
  constexpr int kFieldsBeforeStartTime = 21;
  std::ifstream status("/proc/self/stat");
  std::string skipped;
  for (int field = 0; field < kFieldsBeforeStartTime; ++field) status >> skipped;
  double startTicks = 0;
  status >> startTicks;
  // The kernel gives the start in ticks since boot, suspended time included, hence CLOCK_BOOTTIME.
  // At 100 ticks a second, a start at 12345 ticks and a clock at 125 s give 1550 ms.
  return (Seconds(CLOCK_BOOTTIME) - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1e3;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports this in kilobytes, so 262144 becomes 256. It is a high-water mark and never
  // falls.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void ReturnFreeMemory() { malloc_trim(0); }

}  // namespace bench
