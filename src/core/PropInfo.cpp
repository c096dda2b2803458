/*
 * Declares a tag's fields by name, so that content can fill them in.
 */
#include "core/PropInfo.h"

#include "engine/scene/Fields.h"

namespace game {

void TagData::DeclareFields(Fields& fields) {
  fields.Add("id", id);
  fields.Add("value1", value1);
  fields.Add("value2", value2);
  fields.Add("desc", desc);
}

}  // namespace game
