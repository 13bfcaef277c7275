#pragma once

#include "stress/Case.h"

// Each trial is a list of cases, which the same size and seed make the same.

/// `size` seconds of random play, over all kinds of save.
std::vector<Case> MonkeyCases(int size, uint64_t seed);
/// `size` kills at a random moment of play.
std::vector<Case> KillCases(int size, uint64_t seed);
/// At most `size` out of: every saved key with every bad value, and damaged stores.
std::vector<Case> BadSaveCases(int size, uint64_t seed);
/// `size` mutated scenes, templates, levels and remote configurations.
std::vector<Case> MutationCases(int size, uint64_t seed);
/// `size` levels in one launch.
std::vector<Case> MarathonCases(int size, uint64_t seed);
