#pragma once

#include "sdk/graphics/PMReal.h"

#include <string>

// The host's drawing for one test: a bright interface at scale 1.0 and no icons; at the end the look is
// back to that and the icon table empty.
class GraphicsHostScope {
public:
    GraphicsHostScope();
    ~GraphicsHostScope();
    GraphicsHostScope(const GraphicsHostScope&) = delete;
    GraphicsHostScope& operator=(const GraphicsHostScope&) = delete;

    void SetUIBright(bool iBright);
    void SetViewScale(PMReal iScale);
    // The icons of a resource file's JSON ({"pluginID": ..., "icons": {...}}).
    void LoadIcons(const std::string& iResourceJson);
};
