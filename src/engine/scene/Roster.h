#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/base/Service.h"

namespace engine {

/// The running components of one kind, for a system that visits them all each frame. Joining and leaving take
/// constant time and shuffle the order, so neither may happen while the list is being walked.
template <class T>
class Roster {
 public:
  /// A component's place in the list: `Take` it in `OnEnable`, `Leave` it in `OnDisable`.
  class Seat {
   public:
    void Take(T& member) {
      Roster& roster = Service<Roster>();
      index = roster.members.size();
      roster.members.push_back(&member);
      roster.seats.push_back(this);
    }

    void Leave() {
      Roster& roster = Service<Roster>();
      roster.members[index] = roster.members.back();
      roster.seats[index] = roster.seats.back();
      roster.seats[index]->index = index;
      roster.members.pop_back();
      roster.seats.pop_back();
    }

   private:
    std::size_t index = 0;
  };

  static std::span<T* const> All() { return Service<Roster>().members; }

 private:
  std::vector<T*> members;
  std::vector<Seat*> seats;
};

}  // namespace engine
