#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// `text` without the blanks around it.
std::string_view Trim(std::string_view text);

/// The trimmed pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Nothing unless the whole text, blanks aside, is a number that fits.
std::optional<int> ParseInt(std::string_view text);
/// Nothing unless the whole text, blanks aside, is a finite number.
std::optional<float> ParseFloat(std::string_view text);

/// `text` made safe for a place in a URL: all but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);
/// Nothing unless the text is "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseHexColor(std::string_view text);
