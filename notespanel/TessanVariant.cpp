/*
 * Storage for the two editorial configuration flags, both false at load.
 */
#include "notespanel/TessanVariant.h"

bool TessanVariantA = false;
bool TessanVariantB = false;
