#pragma once

// The tolerance of every comparison of image sizes, scales and offsets.
inline constexpr double kImageSizeTolerance = 1e-8;
