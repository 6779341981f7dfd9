#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace doorstep {

// A text with its tags taken out. Only <b> and <color=#RRGGBB> (or #RRGGBBAA, or a plain colour's
// name) are tags, and only when closed; everything else is literal.
struct RichTextRuns {
  // A stretch of `plain`, in bytes, that is bold or coloured.
  struct Run {
    size_t begin = 0;
    size_t end = 0;
    std::optional<uint32_t> rgba;  // With none, the run is bold.
  };

  std::string plain;
  std::vector<Run> runs;  // Outer runs come before those inside them.
};

RichTextRuns ParseRichText(std::string_view text);

// How many characters the reader sees.
int VisibleLength(std::string_view text);
// The first `count` of them with their tags whole, for typing a text out.
std::string VisiblePrefix(std::string_view text, int count);

}  // namespace doorstep
