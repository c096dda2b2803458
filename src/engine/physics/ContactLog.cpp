/*
 * Remembers which pairs of proxies touch from step to step and tells their nodes what began, goes
 * on or ended. During a step Note gathers packed pairs in any order, and Deliver then sorts them,
 * compares them with the last step's and calls the hooks. Contacts are plain sorted numbers, so
 * two lists can be compared in a single pass.
 */
#include "engine/physics/ContactLog.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::uint64_t kOnlyNear = 1;  ///< Close enough to go on, but not to begin.
constexpr std::uint64_t kTrigger = 2;
constexpr unsigned kSerialBits = 31;
constexpr unsigned kSecondShift = 2;
// A contact fills 64 bits: two flags at the bottom, 31 bits for the higher serial, and 31 for the
// lower one on top.
constexpr unsigned kFirstShift = kSecondShift + kSerialBits;
constexpr std::uint64_t kSerialMask = (std::uint64_t{1} << kSerialBits) - 1;
constexpr std::size_t kUsualContacts = 4096;

Collider* FindCollider(const std::vector<Proxy*>& proxies, std::uint64_t serial) {
  // Needs the proxies in rising order of serial. One that has left the list gives null, which
  // silences its contacts.
  const auto found = std::ranges::lower_bound(proxies, serial, {}, &Proxy::serial);
  return found != proxies.end() && (*found)->serial == serial ? (*found)->collider : nullptr;
}

/// Asks a sorted list whether it holds each of a rising run of values.
class SortedLookup {
 public:
  // The values asked for must not fall, because smaller entries are dropped for good on the way.
  explicit SortedLookup(std::span<const std::uint64_t> list) : rest(list) {}

  bool Has(std::uint64_t value) {
    while (!rest.empty() && rest.front() < value) rest = rest.subspan(1);
    return !rest.empty() && rest.front() == value;
  }

 private:
  std::span<const std::uint64_t> rest;
};

}  // namespace

ContactLog::ContactLog() {
  for (std::vector<Contact>* list : {&notes, &current, &previous}) list->reserve(kUsualContacts);
}

ContactLog::Contact ContactLog::Pack(const Proxy& first, const Proxy& second) {
  // Sorting the serials gives a pair the same number whichever collider comes first. A trigger
  // pair of 5 and 3 becomes 3 << 33 | 5 << 2 | 2.
  const auto [low, high] = std::minmax(first.serial, second.serial);
  const bool isTrigger = first.IsTrigger() || second.IsTrigger();
  return Contact{low} << kFirstShift | Contact{high} << kSecondShift | (isTrigger ? kTrigger : 0);
}

void ContactLog::Note(const Proxy& first, const Proxy& second, float gap) {
  if (gap > kEndGap) return;
  const Contact contact = Pack(first, second);
  // Triggers begin at a gap of 0 and solids at kBeginGap, yet both last up to kEndGap. The flag
  // marks the range between, so that a pair at the limit does not flicker.
  notes.push_back(gap > (contact & kTrigger ? 0 : kBeginGap) ? contact | kOnlyNear : contact);
}

bool ContactLog::Has(const Proxy& first, const Proxy& second) const {
  return std::ranges::binary_search(current, Pack(first, second));
}

void ContactLog::SortOutNotes() {
  std::swap(current, previous);
  current.clear();
  // The near flag is the lowest bit, so a full touch sorts just ahead of a near one of the same
  // pair and is taken first.
  std::ranges::sort(notes);
  SortedLookup before(previous);
  for (const Contact note : notes) {
    const Contact contact = note & ~kOnlyNear;
    const bool isRepeat = !current.empty() && current.back() == contact;
    // A near note counts only if the pair touched in the last step. A pair noted several times
    // goes in once.
    if (!isRepeat && (note == contact || before.Has(contact))) current.push_back(contact);
  }
  notes.clear();
}

// Beginnings come first, so that whoever crosses a seam is never without a floor.
void ContactLog::Deliver(const std::vector<Proxy*>& proxies) {
  SortOutNotes();
  SortedLookup before(previous);
  // Trigger pairs hear of every step they share, solid ones only of the first.
  for (const Contact contact : current) {
    if (contact & kTrigger) {
      Tell(proxies, contact, before.Has(contact) ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    } else if (!before.Has(contact)) {
      Tell(proxies, contact, &Component::OnCollisionEnter);
    }
  }
  SortedLookup now(current);
  for (const Contact contact : previous) {
    if (now.Has(contact)) continue;
    Tell(proxies, contact, contact & kTrigger ? &Component::OnTriggerExit : &Component::OnCollisionExit);
  }
}

void ContactLog::Tell(const std::vector<Proxy*>& proxies, Contact contact, Hook hook) {
  const Ref<Collider> first = FindCollider(proxies, contact >> kFirstShift);
  // The other serial still stands above this one after the shift, and the mask cuts it off.
  const Ref<Collider> second = FindCollider(proxies, contact >> kSecondShift & kSerialMask);
  if (first && second) Notify(first->node(), [&](Component& component) { (component.*hook)(*second); });
  // Asked again, because the first node's hooks may have destroyed either collider.
  if (first && second) Notify(second->node(), [&](Component& component) { (component.*hook)(*first); });
}

}  // namespace engine
