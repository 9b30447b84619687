/*
 * Turns rectangles into text such as "[left top right bottom]", separated by spaces, so a test can
 * compare a whole area, order included, with one string.
 */
#pragma once

#include "runtime/graphics/regions/RectangleList.h"

#include <string>
#include <vector>

// Rectangles for comparing: "[0 0 10 10] [20 0 30 10]".
inline std::string AreaText(const std::vector<RECT>& iRectangles) {
    std::string text;
    for (const RECT& each : iRectangles) {
        // The first bracket gets no leading space, and an empty list gives "".
        text += (text.empty() ? "[" : " [") + std::to_string(each.left) + " " + std::to_string(each.top) +
                " " + std::to_string(each.right) + " " + std::to_string(each.bottom) + "]";
    }
    return text;
}

// The rectangles of an area in its order.
inline std::string AreaText(const host::RectangleList& iArea) {
    return AreaText(iArea.Rectangles());
}
