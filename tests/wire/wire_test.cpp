/*
 * Pins down the formats exchanged with the server: the byte scrambling, the encrypted token, the
 * forms sent and the replies read. Expected bytes are written out, so a change that merely still
 * round-trips will fail here.
 */
#include <gmock/gmock.h>

#include "wire/form.h"
#include "wire/response_data_domain.h"
#include "wire/security_util.h"

namespace doorstep {
namespace {

using namespace std::string_literals;

// Scrambles the JSON first, as FromBody expects a scrambled body. An empty result means the reply
// was refused.
std::optional<ResponseDataDomain> ReadReply(const std::string& json) {
  return ResponseDataDomain::FromBody(SecurityUtil::EncodeBytes_bs1(json));
}

// The key byte is length + 31 * index + offset, modulo 256, and is XORed in. With length 3, index
// 2 and offset -4 it is 61, or 0x3D, which turns 0xFF into 0xC2.
TEST(Wire, TheKeyByteFollowsLengthIndexAndOffset) {
  EXPECT_EQ(SecurityUtil::EncodeBytes_bs1("\0\0\0"s), "\x03\x22\x41");
  EXPECT_EQ(SecurityUtil::EncodeBytes_bs1("\0\0\xFF"s, -4), "\xFF\x1E\xC2");
  EXPECT_EQ(SecurityUtil::EncodeBytes_bs1(std::string(300, '\0'))[299],
            char((300 + 31 * 299) % 256));
}

// Only the first eight bytes of the key count, so the longer key and the bare one match.
TEST(Wire, TheTokenIsSingleDesWithTheKeyAsItsIv) {
  // From: openssl enc -des-cbc -provider legacy -K 6162636465666768 -iv 6162636465666768 -a
  EXPECT_EQ(SecurityUtil::Encrypt("房东scene1", "abcdefgh-ignored"), "3pQcNAAIa3ljGrQ9KNiSkg==");
  EXPECT_EQ(SecurityUtil::Decrypt("3pQcNAAIa3ljGrQ9KNiSkg==", "abcdefgh"), "房东scene1");
  EXPECT_THROW(SecurityUtil::Encrypt("a", "short"), std::invalid_argument);
  // "AAAA" decodes to three bytes, less than one eight-byte block.
  EXPECT_THROW(SecurityUtil::Decrypt("AAAA", "abcdefgh"), std::invalid_argument);
}

TEST(Wire, FormsKeepOrderAndEveryCharacter) {
  const Form form = {{"b", "门 &=+%'"}, {"a", ""}, {"nul", "\0🏠"s}};
  EXPECT_EQ(form.ToText(), "b=%E9%97%A8%20%26%3D%2B%25%27&a=&nul=%00%F0%9F%8F%A0");
  EXPECT_EQ(Form::FromBody(form.ToBody()), form);
  // A plus is read as a space, though ToText writes %20. Lower-case hex is accepted.
  EXPECT_EQ(Form::Parse("a=1+2%2b"), (Form{{"a", "1 2+"}}));
  EXPECT_EQ(Form::FromBody(""), Form());
}

TEST(Wire, MalformedFormsAreRefused) {
  std::string swarm;
  for (int i = 0; i < 1000; ++i) swarm += "=&";
  // After the broken pairs and escapes come invalid UTF-8: a stray byte, a cut-off character, a
  // lone continuation, an overlong form, a surrogate and a value above U+10FFFF.
  for (const std::string& text :
       {"a"s, "a=%"s, "a=%4"s, "a=%zz"s, "a=%-1"s, "a=1&&b=2"s, "a=\xFF"s, "a=%E9%97"s, "a=%80"s,
        "a=%C0%AF"s, "a=%ED%A0%80"s, "a=%F4%90%80%80"s, swarm}) {
    EXPECT_FALSE(Form::Parse(text)) << text;
  }
}

TEST(Wire, RepliesCarryACodeAndPerhapsAMessage) {
  EXPECT_EQ(ReadReply(R"({"msg":"6Zeo5YmNYQ==","code":-3})"), (ResponseDataDomain{-3, "门前a"}));
  EXPECT_EQ(ReadReply(R"({"code":0})"), ResponseDataDomain{0});
  // A null message equals a missing one.
  EXPECT_EQ(ReadReply(R"({"code":5,"msg":null})"), ResponseDataDomain{5});
  EXPECT_EQ(SecurityUtil::DecodeBytes_bs1(ResponseDataDomain{0}.ToBody()), R"({"code":0})");
}

TEST(Wire, NoMalformedReplyPassesForSuccess) {
  // 0.5 and 4294967296, which is 2^32, would both become 0 if simply cast to a 32-bit integer. The
  // long run of brackets must be refused without exhausting the stack.
  for (const std::string& json :
       {""s, "<html>"s, "{}"s, "[0]"s, R"({"code":"0"})"s, R"({"code":0.5})"s,
        R"({"code":4294967296})"s, R"({"code":0,"msg":7})"s, R"({"code":0,"msg":"abc"})"s,
        R"({"code":0,"msg":"a=bc"})"s, R"({"code":0,"msg":"===="})"s, R"({"code":0,"msg":"a*bc"})"s,
        R"({"code":0,"msg":"    YQ=="})"s, std::string(100'000, '[')}) {
    EXPECT_FALSE(ReadReply(json)) << json.substr(0, 40);
  }
}

}  // namespace
}  // namespace doorstep
