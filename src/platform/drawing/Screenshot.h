#pragma once

#include <filesystem>

#include "engine/graphics/Bitmap.h"

/// A picture of the running game at `scale` times the size of its screen. It needs no window, and does not depend on
/// what was drawn before.
Bitmap TakeScreenshot(int scale = 1);

/// Throws `std::runtime_error` when the file cannot be written.
void SavePng(const Bitmap& picture, const std::filesystem::path& file);
/// Throws `std::runtime_error` when the file cannot be read as a picture.
Bitmap LoadPng(const std::filesystem::path& file);
