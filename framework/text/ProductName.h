#pragma once

// The product's name, as "^P" in a text shows it.
inline constexpr const char* kProductName = "Quillary";
