/*
 * Finds listed words by trying, at each position of the text, prefixes of growing length against
 * lists grouped by word length. HasSensitiveContent and GetSafeStr both decode the text and strip
 * the ignored characters first, so positions count characters and not bytes. CheckIsSensitive
 * loads the lists when it finds none.
 */
#include "core/language/lang_sensitive.h"

#include <algorithm>

#include "platform/base/assets.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/base/strings.h"

namespace doorstep::Lang_Sensitive {
namespace {

// The words of one length, in characters.
struct SensitiveWords {
  void MapJson(JsonFields& field) {
    field("length", length);
    field("words", words);
  }

  int length = 0;
  std::vector<std::string> words;
};

struct WordList {
  void MapJson(JsonFields& field) { field("wordGroup", word_group); }

  std::vector<SensitiveWords> word_group;
};

std::u32string Prepare(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, [](char32_t c) { return c == U' ' || c == U'&' || c == U','; });
  return characters;
}

// The length of the shortest listed word that the text starts with, or 0.
size_t LeadingWord(std::u32string_view text) {
  // Shortest first: with "ab" and "abc" both listed, "abc" gives 2, and GetSafeStr goes on from
  // the "c".
  for (size_t length = 1; length <= text.size(); ++length) {
    if (CheckIsSensitive(EncodeUtf8(text.substr(0, length)))) return length;
  }
  return 0;
}

}  // namespace

bool HasSensitiveContent(std::string_view text) {
  const std::u32string prepared = Prepare(text);
  for (std::u32string_view rest = prepared; !rest.empty(); rest.remove_prefix(1)) {
    if (LeadingWord(rest) > 0) return true;
  }
  return false;
}

std::string GetSafeStr(std::string_view text) {
  std::u32string safe = Prepare(text);
  for (size_t at = 0; at < safe.size();) {
    const size_t length = LeadingWord(std::u32string_view(safe).substr(at));
    // One star replaces one character, so the positions after it stay valid. A length of 0
    // replaces nothing, and the step below still moves on by one.
    safe.replace(at, length, length, U'*');
    at += std::max<size_t>(length, 1);
  }
  return EncodeUtf8(safe);
}

bool CheckIsSensitive(std::string_view word) {
  const std::vector<SensitiveWords>& groups = PerRun<WordList>().word_group;
  // LoadWords assigns into the same PerRun object, so the reference above sees the new words.
  if (groups.empty()) LoadWords();
  if (groups.empty()) LogError("敏感词库异常");
  // Only the first group of a given length is searched, so all words of that length must be in it.
  const auto group = std::ranges::find(groups, Utf8Length(word), &SensitiveWords::length);
  return group != groups.end() && std::ranges::find(group->words, word) != group->words.end();
}

void LoadWords() {
  // A file that is missing or does not parse gives an empty list, under which no word counts as
  // sensitive.
  const std::string text = Assets::Read("Lang_Sensitive.json").value_or("");
  PerRun<WordList>() = TryFromJsonText<WordList>(text).value_or(WordList());
}

}  // namespace doorstep::Lang_Sensitive
