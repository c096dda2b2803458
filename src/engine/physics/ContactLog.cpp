#include "engine/physics/ContactLog.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::uint64_t kOnlyNear = 1;  ///< Close enough to go on, but not to begin.
constexpr std::uint64_t kTrigger = 2;
constexpr unsigned kSerialBits = 31;
constexpr unsigned kSecondShift = 2;
constexpr unsigned kFirstShift = kSecondShift + kSerialBits;
constexpr std::uint64_t kSerialMask = (std::uint64_t{1} << kSerialBits) - 1;
constexpr std::size_t kUsualContacts = 4096;

Collider* FindCollider(const std::vector<Proxy*>& proxies, std::uint64_t serial) {
  const auto found = std::ranges::lower_bound(proxies, serial, {}, &Proxy::serial);
  return found != proxies.end() && (*found)->serial == serial ? (*found)->collider : nullptr;
}

/// Asks a sorted list whether it holds each of a rising run of values.
class SortedLookup {
 public:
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
  current.reserve(kUsualContacts);
  previous.reserve(kUsualContacts);
}

void ContactLog::Note(const Proxy& first, const Proxy& second, float gap) {
  const bool isTrigger = first.IsTrigger() || second.IsTrigger();
  if (gap > (isTrigger ? kBeginGap : kEndGap)) return;
  const auto [low, high] = std::minmax(first.serial, second.serial);
  current.push_back(Contact{low} << kFirstShift | Contact{high} << kSecondShift | (isTrigger ? kTrigger : 0) |
                    (gap > (isTrigger ? 0 : kBeginGap) ? kOnlyNear : 0));
}

void ContactLog::DropThoseNotBegun() {
  std::ranges::sort(current);
  SortedLookup before(previous);
  std::size_t kept = 0;
  for (const Contact noted : current) {
    const Contact contact = noted & ~kOnlyNear;
    const bool isRepeat = kept > 0 && current[kept - 1] == contact;
    if (!isRepeat && (noted == contact || before.Has(contact))) current[kept++] = contact;
  }
  current.resize(kept);
}

// Beginnings come first, so that whoever crosses a seam is never without a floor.
void ContactLog::Deliver(const std::vector<Proxy*>& proxies) {
  DropThoseNotBegun();
  SortedLookup before(previous);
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
  std::swap(current, previous);
  current.clear();
}

void ContactLog::Tell(const std::vector<Proxy*>& proxies, Contact contact, Hook hook) {
  const Ref<Collider> first = FindCollider(proxies, contact >> kFirstShift);
  const Ref<Collider> second = FindCollider(proxies, contact >> kSecondShift & kSerialMask);
  if (first && second) Notify(first->node(), [&](Component& component) { (component.*hook)(*second); });
  if (first && second) Notify(second->node(), [&](Component& component) { (component.*hook)(*first); });
}

}  // namespace engine
