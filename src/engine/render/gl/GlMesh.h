#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/render/gl/GlHandle.h"

namespace engine {

struct MeshData;

/// One level of detail of a mesh, on the GPU.
class GlMesh {
 public:
  enum class Slots : std::uint8_t { First, Second, Both };

  struct Instance {
    Color color;
    float firstRow = 0;  ///< Of its matrices.
  };

  explicit GlMesh(const MeshData& data);

  std::size_t IndexCount(Slots slots) const {
    return (slots == Slots::Second ? 0 : firstSlotIndices) + (slots == Slots::First ? 0 : secondSlotIndices);
  }

  /// Draws `count` copies, whose `Instance`s start at index `first` of the bound array buffer.
  void Draw(Slots slots, std::size_t first, std::size_t count) const;

 private:
  GlVertexArray vertexArray;
  GlBuffer vertices;
  GlBuffer indices;
  std::size_t firstSlotIndices;
  std::size_t secondSlotIndices;
};

}  // namespace engine
