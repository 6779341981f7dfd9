#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace doorstep {

// A line of a play script did not hold.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The words of one line of a play script. Blanks separate them, double quotes keep a word together
// (with \" and \n inside), and a # at the start of a word begins a comment. Everything here throws
// ScriptError when the line is not as asked.
class ScriptLine {
 public:
  explicit ScriptLine(std::string_view text);

  size_t Size() const { return words_.size(); }
  const std::string& Word(size_t index) const;
  double Number(size_t index) const;
  // A number that is not negative.
  double Amount(size_t index) const;
  // The words from `index` on, with one space between them.
  std::string Rest(size_t index) const;

 private:
  std::vector<std::string> words_;
};

}  // namespace doorstep
