// Files compiled into the binary (the art library, data tables). The build
// generates one accessor per group with rt_embed_files() (cmake/Embed.cmake):
//   const std::vector<rt::EmbeddedFile>& rt_embedded_<group>();
// declared in the generated header "embedded_<group>.h".
#pragma once

#include <string_view>

namespace rt {

struct EmbeddedFile {
  std::string_view path;  // relative to the group's base folder, with '/'
  std::string_view data;  // the bytes; data.data()[data.size()] is a NUL
};

// Lets the system drop the file's pages from memory once they have been read
// (a large file read once at start, such as packed art): they stay readable
// and come back from the program file if touched again.
void releaseEmbeddedPages(const EmbeddedFile& file);

}  // namespace rt
