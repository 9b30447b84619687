#pragma once

// The editorial system's configuration that the notes panel found when it was last shown: at most one is
// true. They decide whether the article column exists, how a story's article is read and whether the
// editorial system's changes are heard. Both false at load.
extern bool TessanVariantA;
extern bool TessanVariantB;

inline bool AnyTessanVariant() {
    return TessanVariantA || TessanVariantB;
}
