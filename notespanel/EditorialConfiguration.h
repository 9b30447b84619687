#pragma once

// Finds which of the two editorial configurations that the panel supports the editorial system has, when
// it is loaded, and sets TessanVariantA and TessanVariantB (both false without it). A failure while the
// configuration is asked only raises a debug warning: the flags stay as far as they were set.
void ProbeEditorialConfiguration();
