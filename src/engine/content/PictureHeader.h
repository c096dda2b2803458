#pragma once

#include <string_view>

namespace engine {

/// What a picture file's header says of its size, in pixels.
struct PictureSize {
  int width = 0;
  int height = 0;
};

/// Reads the size from the header alone, before anything is decoded. A header may claim any size, and one that claims
/// more than `longestSide` across would cost gigabytes once decoded. Throws a `ContentError` that names `file` when
/// the bytes are no picture or claim too much; `kind` says what it was to be ("texture", "sprite").
PictureSize CheckPictureSize(std::string_view file, std::string_view bytes, int longestSide, std::string_view kind);

}  // namespace engine
