/*
 * Round-trips texts through the packer in its prefixed and its raw form, then gives it damaged and
 * oversized input, which must end in std::invalid_argument.
 */
#include "save/client/kex_gzip.h"

#include <gmock/gmock.h>

namespace doorstep {
namespace {

TEST(KexGzip, ReadsAStandardStreamAndItsOwn) {
  EXPECT_EQ(Kex_GZIP::Decompress("gzip_1_H4sIAAAAAAAAA0tMSgYAwkEkNQMAAAA="), "abc");
  for (const std::string& text :
       {std::string(), std::string("门前小区"), std::string(99'999, 'x')}) {
    const std::string packed = Kex_GZIP::Compress(text);
    EXPECT_TRUE(Kex_GZIP::IsGZIPData(packed));
    EXPECT_EQ(Kex_GZIP::Decompress(packed), text);
  }
  for (const char* plain : {"", "GZIP_1_", " gzip_1_"}) EXPECT_FALSE(Kex_GZIP::IsGZIPData(plain));
}

TEST(KexGzip, DamageIsAnErrorAndNeverAShorterText) {
  for (const char* text : {"gzip", "gzip_1_", "gzip_1_!!!!", "gzip_1_YWJj"}) {
    EXPECT_THROW(Kex_GZIP::Decompress(text), std::invalid_argument) << text;
  }
  std::string stream = Kex_GZIP::CompressBytes("a backpack full of furniture");
  for (size_t size = 0; size < stream.size(); ++size) {
    EXPECT_THROW(Kex_GZIP::DecompressBytes(stream.substr(0, size)), std::invalid_argument) << size;
  }
  // A gzip stream ends in four bytes of checksum and four of length, so the fifth byte from the
  // end is the checksum's last.
  stream[stream.size() - 5] ^= 1;  // In the checksum.
  EXPECT_THROW(Kex_GZIP::DecompressBytes(stream), std::invalid_argument);
}

TEST(KexGzip, TheUnzippedSizeIsBounded) {
  // One byte over the limit. A run of one letter packs very small, so the bound has to hold on the
  // unzipped size.
  const std::string bomb = Kex_GZIP::Compress(std::string(Kex_GZIP::kMaxUnzippedSize + 1, 'x'));
  EXPECT_THROW(Kex_GZIP::Decompress(bomb), std::invalid_argument);
}

}  // namespace
}  // namespace doorstep
