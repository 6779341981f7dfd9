#pragma once

#include <string>
#include <string_view>

// The compressed form of a stored text: "gzip_1_" and then the base64 of a gzip stream.
namespace doorstep::Kex_GZIP {

// A few kilobytes of gzip can claim gigabytes; no real record comes near this.
inline constexpr size_t kMaxUnzippedSize = 32 << 20;

bool IsGZIPData(std::string_view text);

std::string Compress(std::string_view text);
std::string CompressBytes(std::string_view bytes);

// Both throw std::invalid_argument when the input is damaged, cut short or unzips past the limit.
std::string Decompress(std::string_view text);
std::string DecompressBytes(std::string_view gzip);

}  // namespace doorstep::Kex_GZIP
