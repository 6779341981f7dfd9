#pragma once

// A district's satisfaction is the share of praise in its comment log, and what lies above a half
// is paid as a bonus on the rent. Outside a district every figure is 0.
namespace doorstep::SatisfyManager {

// The rules. Both are in per cent.
int AverageSatisfy(int positive, int total);
int ProfitFactor(int average, bool pet_scene);

// The current district's.
int GetAverageSatisfy();
int GetProfitFactor();
int GetTotalPositiveCommentCount();
int GetTotalPetPositiveCommentCount();

}  // namespace doorstep::SatisfyManager
