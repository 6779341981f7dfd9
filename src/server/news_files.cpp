/*
 * Decides whether an upload may become one of the News folder's files, first by its path and then
 * by its bytes. ReadNewsPath gives the place and the kind, and CheckNewsFile uses that kind to
 * choose a JSON check or the PNG check. A check gives nothing when the file passes, or else the
 * refusal as a clause with no full stop, which the uploads code sets into a sentence. Nothing is
 * kept between calls.
 */
#include "server/news_files.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "wire/protocol.h"

namespace doorstep::server {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kDataFile = "data.json";
constexpr std::string_view kLinkFile = "link.json";
constexpr std::string_view kPictures[] = {"1.png", "2.png"};
constexpr int kNewsTypes = 5;  // A version note, a reward, a showcase, a tree-hole story, an event.

// Nine digits at most keep the number below 2^31, and digits alone leave no room for a slash or a
// dot in a folder's name. Leading zeros count: "007" and "7" are two ids.
bool IsNewsId(std::string_view text) {
  return !text.empty() && text.size() <= 9 &&
         std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsLanguage(std::string_view text) {
  return std::ranges::find(protocol::kNewsLanguages, text) != std::end(protocol::kNewsLanguages);
}

std::optional<NewsFileKind> KindOf(std::string_view file) {
  if (file == kDataFile) return NewsFileKind::kData;
  if (file == kLinkFile) return NewsFileKind::kLink;
  if (std::ranges::find(kPictures, file) != std::end(kPictures)) return NewsFileKind::kPicture;
  return std::nullopt;
}

// An empty list passes, and so does one that names a folder twice. The names are checked for their
// form, not against the folders on disk.
std::optional<std::string> CheckList(const Json& json) {
  if (json.contains("IsOn") && !json["IsOn"].is_boolean()) return "IsOn is not true or false";
  const auto names = json.find("NewsFolderNames");
  if (names == json.end() || !names->is_array()) return "the list has no NewsFolderNames";
  for (const Json& name : *names) {
    if (!name.is_string() || !IsNewsId(name.get<std::string>())) {
      return "a folder name is not 1 to 9 decimal digits";
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckData(const Json& json) {
  const auto type = json.find("Type");
  if (type == json.end() || !type->is_number_integer() || *type < 0 || *type >= kNewsTypes) {
    return "Type is not 0 to 4";
  }
  if (json.contains("IsOn") && !json["IsOn"].is_boolean()) return "IsOn is not true or false";
  // These may be left out, but a null counts as present and is refused.
  for (const char* text : {"BannerTitle", "BannerDes", "BannerTime", "BannerTexName"}) {
    if (json.contains(text) && !json[text].is_string()) return fmt::format("{} is not text", text);
  }
  const auto detail = json.find("DetailJson");
  if (detail == json.end() || !detail->is_string()) return "DetailJson is not text";
  // DetailJson holds JSON as text within the JSON, hence a second parse. With exceptions off, bad
  // syntax gives a discarded value, which is no object, so the one test below covers both faults.
  const Json parsed = Json::parse(detail->get<std::string>(), nullptr, false);
  if (!parsed.is_object()) return "DetailJson is not a JSON object";
  return std::nullopt;
}

std::optional<std::string> CheckLink(const Json& json) {
  for (const auto& [name, value] : json.items()) {
    if (!value.is_string()) return fmt::format("{} is not text", name);
  }
  return std::nullopt;
}

// The caller makes sure that four bytes start at `at`. The cast keeps a byte above 0x7f from
// spreading its sign: 00 00 01 2c reads as 300.
uint32_t ReadBigEndian(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// The bytes of the filtered rows of a picture of that size, each with its filter byte.
uint64_t RowsSize(uint64_t width, uint64_t height, uint64_t bits_per_pixel) {
  // An interlace pass without columns or rows has no filter bytes either.
  if (width == 0 || height == 0) return 0;
  // Each row is rounded up to whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2 bytes, 3 with
  // the filter byte.
  return height * (1 + (width * bits_per_pixel + 7) / 8);
}

// An interlaced picture is seven smaller ones, each filtered on its own.
uint64_t PixelDataSize(uint32_t width, uint32_t height, int bits_per_pixel, bool interlaced) {
  if (!interlaced) return RowsSize(width, height, bits_per_pixel);
  // PNG's Adam7 passes: first column, first row, step between columns, step between rows.
  constexpr std::array<std::array<int, 4>, 7> kPasses = {{{0, 0, 8, 8},
                                                          {4, 0, 8, 8},
                                                          {0, 4, 4, 8},
                                                          {2, 0, 4, 4},
                                                          {0, 2, 2, 4},
                                                          {1, 0, 2, 2},
                                                          {0, 1, 1, 2}}};
  uint64_t size = 0;
  for (const auto& [x0, y0, dx, dy] : kPasses) {
    // Rounded up: of 5 columns the second pass, from column 4 in steps of 8, has (5 - 4 + 8 - 1) /
    // 8 = 1; of 4 columns it has none.
    const uint64_t w = width > static_cast<uint32_t>(x0) ? (width - x0 + dx - 1) / dx : 0;
    const uint64_t h = height > static_cast<uint32_t>(y0) ? (height - y0 + dy - 1) / dy : 0;
    size += RowsSize(w, h, bits_per_pixel);
  }
  return size;
}

// Bits a pixel takes for the colour type and depth, or 0 for a pair that PNG does not allow.
int BitsPerPixel(int colour, int depth) {
  // The depth is that of one sample, so it is multiplied by the samples in a pixel: colour type 6
  // has four, which at depth 8 makes 32 bits.
  switch (colour) {
    case 0:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16 ? depth : 0;
    case 3:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 ? depth : 0;
    case 2:
      return depth == 8 || depth == 16 ? 3 * depth : 0;
    case 4:
      return depth == 8 || depth == 16 ? 2 * depth : 0;
    case 6:
      return depth == 8 || depth == 16 ? 4 * depth : 0;
    default:
      return 0;
  }
}

// Inflates and counts, keeping nothing, so that a small bomb costs time but no memory.
std::optional<uint64_t> InflatedSize(const std::string& data, uint64_t most) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  std::array<Bytef, 1 << 14> out;
  uint64_t size = 0;
  int result = Z_OK;
  // Going past `most` ends the loop, at most one buffer late. The caller wants exactly `most`, so
  // whatever comes back then, none or a larger size, is a mismatch.
  while (result == Z_OK && size <= most) {
    stream.next_out = out.data();
    stream.avail_out = out.size();
    result = inflate(&stream, Z_NO_FLUSH);
    size += out.size() - stream.avail_out;
    if (result == Z_BUF_ERROR && stream.avail_in == 0) break;
  }
  inflateEnd(&stream);
  // A size is given only for a stream that reached its end. Empty data, as from a picture with no
  // IDAT, gives none.
  if (result != Z_STREAM_END) return std::nullopt;
  return size;
}

}  // namespace

std::variant<NewsTarget, std::string> ReadNewsPath(std::string_view path) {
  if (path == protocol::kNewsListFile) {
    return NewsTarget{std::string(protocol::kNewsListFile), NewsFileKind::kList};
  }
  const size_t first = path.find('/');
  // Without a slash the whole path is tested as an id, so "12" passes here and is refused for its
  // shape below.
  if (!IsNewsId(path.substr(0, first))) return "the news id is not 1 to 9 decimal digits";
  const size_t second = first == path.npos ? path.npos : path.find('/', first + 1);
  // Exactly two slashes: a third, even at the very end, is refused.
  if (second == path.npos || path.find('/', second + 1) != path.npos) {
    return "give ID/LANGUAGE/FILE, or the list";
  }
  const std::string_view language = path.substr(first + 1, second - first - 1);
  const std::string_view file = path.substr(second + 1);
  if (!IsLanguage(language)) return "the language is not one of the game's";
  const auto kind = KindOf(file);
  if (!kind) return "the file is not data.json, link.json, 1.png or 2.png";
  // By now each part is either digits or a match from a fixed list, so the joined path holds no
  // free text of the sender's.
  return NewsTarget{std::filesystem::path(path.substr(0, first)) / language / file, *kind};
}

std::optional<std::string> CheckNewsFile(NewsFileKind kind, std::string_view bytes) {
  if (bytes.size() > kMaxNewsFileSize) return "the file is over 2 MB";
  if (kind == NewsFileKind::kPicture) {
    return CheckPicture(bytes, kMaxNewsPictureWidth, kMaxNewsPictureHeight);
  }
  const Json json = Json::parse(bytes, nullptr, false);
  if (!json.is_object()) return "the file is not a JSON object";
  switch (kind) {
    case NewsFileKind::kList:
      return CheckList(json);
    case NewsFileKind::kData:
      return CheckData(json);
    // Only kLink is left here, as pictures have returned above.
    default:
      return CheckLink(json);
  }
}

std::optional<std::string> CheckPicture(std::string_view bytes, int max_width, int max_height) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  if (!bytes.starts_with(kSignature)) return "the picture is not a PNG";
  size_t at = kSignature.size();
  uint32_t width = 0;
  uint32_t height = 0;
  int bits_per_pixel = 0;
  bool interlaced = false;
  std::string pixels;
  bool ended = false;
  while (!ended) {
    // A chunk is a length, a type, its data and a CRC: 12 bytes besides the data. `at` never
    // passes the end, since each step is checked first, so the subtraction cannot wrap.
    if (bytes.size() - at < 12) return "the picture is cut off";
    const uint32_t length = ReadBigEndian(bytes, at);
    if (length > bytes.size() - at - 12) return "the picture is cut off";
    const std::string_view type = bytes.substr(at + 4, 4);
    const std::string_view data = bytes.substr(at + 8, length);
    // The CRC covers the type and the data but not the length.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + at + 4), length + 4);
    if (crc != ReadBigEndian(bytes, at + 8 + length)) return "a part of the picture is spoilt";
    const bool first = at == kSignature.size();
    // Works both ways: the first chunk must be IHDR, and no later one may be.
    if (first != (type == "IHDR")) return "the picture does not begin with its header";
    if (type == "IHDR") {
      if (length != 13) return "the picture's header is spoilt";
      width = ReadBigEndian(data, 0);
      height = ReadBigEndian(data, 4);
      bits_per_pixel = BitsPerPixel(static_cast<uint8_t>(data[9]), static_cast<uint8_t>(data[8]));
      interlaced = data[12] == 1;
      // PNG defines only 0 for the compression and filter methods, and 0 or 1 for the interlacing.
      if (width == 0 || height == 0 || bits_per_pixel == 0 || data[10] != 0 || data[11] != 0 ||
          static_cast<uint8_t>(data[12]) > 1) {
        return "the picture's header is spoilt";
      }
      if (width > static_cast<uint32_t>(max_width) || height > static_cast<uint32_t>(max_height)) {
        return fmt::format("the picture is {} x {}, over {} x {}", width, height, max_width,
                           max_height);
      }
    } else if (type == "IDAT") {
      // One zlib stream may be split between IDAT chunks at any byte, so they are joined before
      // inflating. Chunks of other types are only held to their length and CRC.
      pixels.append(data);
    } else if (type == "IEND") {
      ended = true;
    }
    at += 12 + length;
  }
  // A 4 x 2 picture of 32 bits a pixel, not interlaced, must inflate to 2 * (1 + 16) = 34 bytes. A
  // failed inflation compares unequal to any size.
  const uint64_t expected = PixelDataSize(width, height, bits_per_pixel, interlaced);
  if (InflatedSize(pixels, expected) != expected) return "the picture's pixels do not decode";
  return std::nullopt;
}

}  // namespace doorstep::server
