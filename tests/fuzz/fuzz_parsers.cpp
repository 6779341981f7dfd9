// libFuzzer targets for everything that parses bytes from the network. See `run` beside this file.

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "save/client/kex_gzip.h"
#include "server/catalog.h"
#include "server/endpoints.h"
#include "server/store.h"
#include "wire/form.h"
#include "wire/response_data_domain.h"
#include "wire/security_util.h"

namespace doorstep {
namespace {

// Aborts rather than throws, so MayRefuse can't swallow a broken rule, and holds with NDEBUG too,
// where assert would vanish.
void Require(bool holds) {
  if (!holds) std::abort();
}

// Refusing bad input by std::invalid_argument is allowed. An exception of another type escapes and
// ends the fuzzing run as a crash.
template <class Parser>
void MayRefuse(Parser parse) {
  try {
    parse();
  } catch (const std::invalid_argument&) {
  }
}

// The input is a path, a line break and a form, and goes all the way through the server's rules.
void FuzzBody(const std::string& input) {
  // The three statics are built on the first input and kept for the later ones, so the store is
  // shared by the inputs of a process.
  static const std::filesystem::path work = std::getenv("FUZZ_DIR");
  static const server::Catalog catalog("content/server");
  static server::Store store(work / "server.db");

  const std::string path = input.substr(0, input.find('\n'));
  // Without a line break the path is the whole input and there is no form. Otherwise, as in
  // "a\nb", the path is "a" and the form starts at index 2.
  if (path.size() == input.size()) return;
  const auto form = Form::FromBody(SecurityUtil::EncodeBytes_bs1(input.substr(path.size() + 1)));
  if (!form) return;
  // A fixed time keeps the clock out of the result, so a saved input can be replayed.
  const server::Time now{std::chrono::seconds(1'800'000'000)};
  const ResponseDataDomain reply = server::Answer(path, {*form, now, catalog, store});
  Require(ResponseDataDomain::FromBody(reply.ToBody()) == reply);
}

void FuzzForm(const std::string& input) {
  if (const auto form = Form::Parse(input)) Require(Form::FromBody(form->ToBody()) == form);
}

void FuzzReply(const std::string& input) {
  const auto reply = ResponseDataDomain::FromBody(SecurityUtil::EncodeBytes_bs1(input));
  if (reply) Require(ResponseDataDomain::FromBody(reply->ToBody()) == reply);
  MayRefuse([&] { SecurityUtil::Decrypt(input, "12345678"); });
}

void FuzzGzip(const std::string& input) {
  MayRefuse([&] { Kex_GZIP::Decompress(input); });
  // An oversized result aborts inside the lambda; only a refusal gets caught.
  MayRefuse(
      [&] { Require(Kex_GZIP::DecompressBytes(input).size() <= Kex_GZIP::kMaxUnzippedSize); });
  Require(Kex_GZIP::Decompress(Kex_GZIP::Compress(input)) == input);
}

}  // namespace
}  // namespace doorstep

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace doorstep;
  static const std::string target = std::getenv("FUZZ_TARGET");
  const std::string input(data, data + size);
  if (target == "body") FuzzBody(input);
  if (target == "form") FuzzForm(input);
  if (target == "reply") FuzzReply(input);
  if (target == "gzip") FuzzGzip(input);
  return 0;
}
