/*
 * Converts between text and gzip, either as raw bytes or as base64 behind a prefix. The text
 * functions wrap the byte functions, and both directions share Pump, which drives a zlib stream
 * that its caller has set up and will release. Failures are reported by exceptions.
 */
#include "save/client/kex_gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "wire/security_util.h"

namespace doorstep::Kex_GZIP {
namespace {

constexpr std::string_view kPrefix = "gzip_1_";
constexpr int kGzipWindow = MAX_WBITS + 16;  // zlib's way of asking for the gzip wrapper.
constexpr int kMemoryLevel = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// Feeds all of `input` to a deflating or an inflating stream.
std::string Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input,
                 size_t limit) {
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  std::array<char, 16384> chunk;
  // Only Z_STREAM_END ends the loop normally. When input is cut short, inflate runs dry and
  // returns Z_BUF_ERROR, so the caller gets an exception and not half a text.
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = step(&stream, flush);
    if (status != Z_OK && status != Z_STREAM_END) {
      throw std::invalid_argument("the gzip stream is damaged");
    }
    // avail_out is the space left over: 384 left of 16384 means 16000 new bytes.
    output.append(chunk.data(), chunk.size() - stream.avail_out);
    // Checked after every chunk, so output passes the limit by at most one chunk before the throw.
    if (output.size() > limit) throw std::invalid_argument("the gzip stream holds too much");
  }
  return output;
}

}  // namespace

// Looks at the prefix alone; damage behind it shows up only in Decompress.
bool IsGZIPData(std::string_view text) { return text.starts_with(kPrefix); }

std::string Compress(std::string_view text) {
  return std::string(kPrefix) + SecurityUtil::ToBase64(CompressBytes(text));
}

std::string CompressBytes(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  // Made only after a successful init, the guard also frees zlib's state when Pump throws.
  const StreamGuard guard(&stream, deflateEnd);
  return Pump(stream, deflate, Z_FINISH, bytes, std::string::npos);
}

std::string Decompress(std::string_view text) {
  // Without this test, substr would throw std::out_of_range for a shorter text, not the promised
  // std::invalid_argument.
  if (text.size() < kPrefix.size()) throw std::invalid_argument("the text is not compressed");
  return DecompressBytes(SecurityUtil::ParseBase64(text.substr(kPrefix.size())));
}

std::string DecompressBytes(std::string_view gzip) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw std::bad_alloc();
  const StreamGuard guard(&stream, inflateEnd);
  return Pump(stream, inflate, Z_NO_FLUSH, gzip, kMaxUnzippedSize);
}

}  // namespace doorstep::Kex_GZIP
