#pragma once

#include <string>

/// "Level 007", in the current language.
std::string LevelLabel(int level);
