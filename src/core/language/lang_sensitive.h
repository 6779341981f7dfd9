// Keeps rude words out of the names that the player types. Spaces, "&" and "," do not hide a word.
// The words are in content/config/sensitive_words.py.
#pragma once

#include <string>
#include <string_view>

namespace doorstep::Lang_Sensitive {

bool HasSensitiveContent(std::string_view text);
// The text without those three characters, and with each listed word turned into stars.
std::string GetSafeStr(std::string_view text);
// Whether this very word is listed. Case matters.
bool CheckIsSensitive(std::string_view word);

// The checks call this for as long as they have no words.
void LoadWords();

}  // namespace doorstep::Lang_Sensitive
