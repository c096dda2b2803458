/*
 * Sorts caught exceptions into logged faults and fatal errors, and throws for dead references and
 * empty delegates.
 */
#include "engine/base/Fault.h"

#include "engine/base/Delegate.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeName.h"

namespace engine {

void FaultFromException() {
  try {
    // Throws the exception in hand again to learn its type; outside a catch block this would
    // terminate.
    throw;
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    Fault("{}", error.what());
  } catch (...) {
    Fault("an exception of unknown type");
  }
}

void ThrowDeadRef(const std::type_info& refType) {
  throw std::logic_error("used a dead or empty " + TypeName(refType));
}

void ThrowEmptyDelegate() { throw std::logic_error("called an empty Delegate"); }

}  // namespace engine
