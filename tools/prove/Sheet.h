#pragma once

#include <span>

#include "engine/graphics/Bitmap.h"

/// Pictures of one size, in rows.
Bitmap SheetOf(std::span<const Bitmap> pictures, int columns, int gutter);
