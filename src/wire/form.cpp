/*
 * Turns a list of fields into URL-encoded text and back, with the body codec as an outer layer.
 * Parse splits the text at each '&' and at the first '=', then decodes both halves through
 * Unescape, which also demands UTF-8. A single bad pair rejects the whole form.
 */
#include "wire/form.h"

#include <algorithm>
#include <charconv>

#include "wire/security_util.h"

namespace doorstep {
namespace {

// No endpoint takes more than four. Without a limit a body of "=&=&..." would swell thirtyfold.
constexpr size_t kMaxFields = 32;

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == '~';
}

void AppendEscaped(std::string& out, std::string_view text) {
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  for (const char c : text) {
    if (IsUnreserved(c)) {
      out += c;
      continue;
    }
    // A char may be signed; without the cast a byte such as 0xC3 could give a negative index into
    // the digits.
    const auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xF];
  }
}

bool IsUtf8(std::string_view text) {
  constexpr char32_t kLowest[] = {0, 0x80, 0x800, 0x10000};  // By count of trailing bytes.
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) continue;
    const size_t trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Refuses a continuation byte in the lead's place, leads too high for UTF-8, and a sequence
    // cut off by the end of the text.
    if (lead < 0xC0 || lead >= 0xF8 || trailing > text.size() - i) return false;
    // Keeps the lead's payload bits: E2 82 AC has two trailing bytes, so the mask is 0x0F and the
    // point grows from 0x2 to 0x82 to 0x20AC.
    char32_t point = lead & (0x3Fu >> trailing);
    for (size_t k = 0; k < trailing; ++k) {
      const auto byte = static_cast<unsigned char>(text[i++]);
      if ((byte & 0xC0) != 0x80) return false;
      point = point << 6 | (byte & 0x3Fu);
    }
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    // The lowest value rules out overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes
    // must reach.
    if (point < kLowest[trailing] || point > 0x10FFFF || surrogate) return false;
  }
  return true;
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i] == '+' ? ' ' : text[i];
      continue;
    }
    if (text.size() - i < 3) return std::nullopt;
    const char* digits = text.data() + i + 1;
    unsigned char byte = 0;
    // Both digits must be consumed; "%4G" stops after the 4 and is refused.
    if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
    out += static_cast<char>(byte);
    i += 2;
  }
  // Tested on the whole result, since one character's bytes may come from several escapes.
  if (!IsUtf8(out)) return std::nullopt;
  return out;
}

}  // namespace

std::optional<Form> Form::Parse(std::string_view text) {
  Form form;
  while (!text.empty()) {
    const std::string_view pair = text.substr(0, text.find('&'));
    // The last pair has no '&' after it, so the length is capped to keep remove_prefix within the
    // text. One trailing '&' is therefore accepted, while "a=1&&b=2" fails on its empty pair.
    text.remove_prefix(std::min(pair.size() + 1, text.size()));
    const size_t equals = pair.find('=');
    if (equals == pair.npos || form.fields_.size() == kMaxFields) return std::nullopt;
    auto name = Unescape(pair.substr(0, equals));
    // Later equals signs belong to the value: "a=b=c" gives "b=c".
    auto value = Unescape(pair.substr(equals + 1));
    if (!name || !value) return std::nullopt;
    form.AddField(std::move(*name), std::move(*value));
  }
  return form;
}

std::optional<Form> Form::FromBody(std::string body) {
  return Parse(SecurityUtil::DecodeBytes_bs1(std::move(body)));
}

std::string Form::ToText() const {
  std::string text;
  for (const Field& field : fields_) {
    if (!text.empty()) text += '&';
    AppendEscaped(text, field.name);
    text += '=';
    AppendEscaped(text, field.value);
  }
  return text;
}

std::string Form::ToBody() const { return SecurityUtil::EncodeBytes_bs1(ToText()); }

void Form::AddField(std::string name, std::string value) {
  fields_.push_back({std::move(name), std::move(value)});
}

// The pointer leads into fields_, so it may dangle after the next AddField and must not outlive
// the form.
const std::string* Form::Find(std::string_view name) const {
  const auto field = std::ranges::find(fields_, name, &Field::name);
  return field == fields_.end() ? nullptr : &field->value;
}

}  // namespace doorstep
