#pragma once

#include <string>

struct TiledMap;

/// The text of a TMX file that loads as this map again, each piece naming the file and line it came from.
std::string WriteMap(const TiledMap& map);

/// The shortest text for a number that is rounded to so many decimals.
std::string Rounded(float number, int decimals);
