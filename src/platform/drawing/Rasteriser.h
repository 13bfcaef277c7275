#pragma once

#include "engine/graphics/Bitmap.h"

class BatchList;

/// Paints a frame on the processor, filtering and blending as a graphics card would. It takes every screenshot, and
/// draws the window on a machine without such a card, at under half the cost of OpenGL in software.
void Rasterise(const BatchList& frame, Bitmap& target);
