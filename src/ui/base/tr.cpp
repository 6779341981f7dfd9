/*
 * Both lookups go through one function pointer, which the latest AnswerTexts call sets, so Tr and
 * TryTr see the same texts.
 */
#include "ui/base/tr.h"

#include "platform/base/fault.h"

namespace doorstep {
namespace {

std::optional<std::string> (*finder)(std::string_view) = nullptr;

}  // namespace

std::string Tr(std::string_view key) {
  if (std::optional<std::string> text = TryTr(key)) return std::move(*text);
  // The empty key is looked up too; only its failure goes unreported.
  if (!key.empty()) Fault("there is no text for the key '{}'", key);
  return "";
}

std::optional<std::string> TryTr(std::string_view key) {
  if (!finder) return std::nullopt;
  return finder(key);
}

bool AnswerTexts(std::optional<std::string> (*find)(std::string_view key)) {
  finder = find;
  return true;
}

}  // namespace doorstep
