// Files compiled into the binary (the art library, data tables). The build
// generates one accessor per group with slush_embed_files() (cmake/Embed.cmake):
//   const std::vector<rt::EmbeddedFile>& slush_embedded_<group>();
// declared in the generated header "embedded_<group>.h".
#pragma once

#include <string_view>

namespace rt {

struct EmbeddedFile {
  std::string_view path;  // relative to the group's base folder, with '/'
  std::string_view data;  // the bytes; data.data()[data.size()] is a NUL
};

}  // namespace rt
