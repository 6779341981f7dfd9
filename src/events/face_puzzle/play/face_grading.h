// How a face puzzle level is graded, and which pictures it offers, as plain functions: the
// thresholds of height and size, the two-part grade, the look-alike groups of the organ pictures,
// and the cycle of pictures and sizes that a changing organ runs through.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace doorstep::face_puzzle {

// The index of the first threshold (larger first) that the distance exceeds, or the number of
// thresholds when it exceeds none: with [t0, t1], above t0 is 0, above t1 is 1, else 2.
int GradeByChecks(float distance, std::span<const float> checks);
// An organ below the face's outline is off the face, however near it came.
int PositionGrade(bool below_outline, float distance, std::span<const float> checks);
// Against the picture's own size, 1.
int ScaleGrade(float scale, std::span<const float> checks);
int StyleGrade(bool correct);
// Both parts right is 2, both at least near is 1, and either wrong is 0.
int TotalGrade(int first, int second);

// Groups of look-alike pictures, each a text of indices such as "1,10".
using Groups = std::vector<std::vector<int>>;
Groups ParseGroups(std::span<const std::string> texts);

// The correct picture and up to `count` others, no two of one group, in random order. When no
// picture is left that differs from all chosen, fewer others come.
std::vector<int> PickSubset(int pictures, int correct, const Groups& groups, int count);

// One step of a changing organ's cycle: which picture, and at what size.
struct PictureScale {
  int picture = 0;
  float scale = 1;

  bool operator==(const PictureScale&) const = default;
};

struct CycleCounts {
  int per_correct = 3;          // entries of the correct picture
  int correct_at_size = 1;      // how many of them show it at its own size
  int per_other = 1;            // entries of each other picture
  float others_at_size = 0.5f;  // the share of the others' entries at their own size
};

// The subset's pictures, the correct one `per_correct` times and each other `per_other` times,
// shuffled; the first of the correct entries at size 1 and the rest at sizes drawn from `wrong`,
// and so for the others by their share; then shuffled again.
std::vector<PictureScale> BuildCycle(std::span<const int> subset, int correct,
                                     const CycleCounts& counts, std::span<const float> wrong);

}  // namespace doorstep::face_puzzle
