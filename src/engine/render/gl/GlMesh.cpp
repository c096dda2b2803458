/*
 * Puts a mesh's vertices and the indices of both its slots into GL buffers, and draws instanced
 * copies of either slot or both. The constructor records the layout of the vertices in the vertex
 * array; `Draw` adds where the instances lie, which changes from call to call. The caller must
 * have the instance buffer bound to `GL_ARRAY_BUFFER` by then.
 */
#include "engine/render/gl/GlMesh.h"

#include "engine/render/shapes/Piece.h"

namespace engine {
namespace {

/// As the vertex shader numbers them.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kTraits, kInstanceColor, kInstanceRow, kAttributeCount };

const void* AsPointer(std::size_t offset) {
  return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr): GL takes offsets this way.
}

}  // namespace

GlMesh::GlMesh(const MeshData& data)
    : firstSlotIndices(data.indices[0].size()), secondSlotIndices(data.indices[1].size()) {
  // The slots lie end to end, so that both can go in one call. With 300 and 60 indices, the second
  // slot starts at byte 1200.
  std::vector<std::uint32_t> joined = data.indices[0];
  joined.insert(joined.end(), data.indices[1].begin(), data.indices[1].end());
  // Bound before the buffers are filled, because a vertex array records the element buffer bound
  // while it is current.
  glBindVertexArray(*vertexArray);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices, std::span(joined), GL_STATIC_DRAW);
  Fill(GL_ARRAY_BUFFER, vertices, std::span(data.vertices), GL_STATIC_DRAW);

  constexpr GLsizei kStride = sizeof(Vertex);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, kStride, AsPointer(offsetof(Vertex, position)));
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, kStride, AsPointer(offsetof(Vertex, normal)));
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, kStride, AsPointer(offsetof(Vertex, uv)));
  // Normalised, so a byte of 255 reaches the shader as 1; the traits below are not, and arrive as
  // 255.
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, AsPointer(offsetof(Vertex, color)));
  glVertexAttribPointer(kTraits, 4, GL_UNSIGNED_BYTE, GL_FALSE, kStride, AsPointer(offsetof(Vertex, traits)));
  for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute) glEnableVertexAttribArray(attribute);
  glVertexAttribDivisor(kInstanceColor, 1);
  glVertexAttribDivisor(kInstanceRow, 1);
  // Unbound, so that an element buffer bound later does not replace this mesh's.
  glBindVertexArray(0);
}

void GlMesh::Draw(Slots slots, std::size_t first, std::size_t count) const {
  constexpr GLsizei kStride = sizeof(Instance);
  // GL ES 3.0 has no draw call that takes a first instance, so the start goes into the attribute
  // pointers instead. Binding the vertex array leaves the array buffer's binding alone, so they
  // refer to the caller's buffer.
  const std::size_t start = first * sizeof(Instance);
  glBindVertexArray(*vertexArray);
  glVertexAttribPointer(kInstanceColor, 4, GL_FLOAT, GL_FALSE, kStride, AsPointer(start + offsetof(Instance, color)));
  glVertexAttribPointer(kInstanceRow, 1, GL_FLOAT, GL_FALSE, kStride, AsPointer(start + offsetof(Instance, firstRow)));
  const std::size_t firstIndex = slots == Slots::Second ? firstSlotIndices : 0;
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(IndexCount(slots)), GL_UNSIGNED_INT,
                          AsPointer(firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(count));
}

}  // namespace engine
