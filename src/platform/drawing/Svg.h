#pragma once

#include <filesystem>

#include "engine/graphics/Bitmap.h"

/// Paints an SVG file so that it fills exactly `width` by `height` pixels. A file that cannot be read is reported on
/// the terminal and comes out blank.
Bitmap RasteriseSvg(const std::filesystem::path& file, int width, int height);
