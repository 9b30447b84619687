#pragma once

#include "runtime/resources/StoredData.h"
#include "sdk/base/IDSpaces.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/widgets/FrameBinding.h"

#include <optional>
#include <string>
#include <vector>

namespace host {

// A layout's widgets lie at most this many levels deep, its panel or dialog the first: far deeper than any
// real layout, and shallow enough for the reader and the builder, which go down one call per level.
inline constexpr int kDeepestWidgetTree = 64;

// One widget of a panel or dialog layout and the widgets it holds. The host builds a boss of the class,
// initialises its view with the widget ID, frame and resource ID and puts the initial values into the
// widget's data interfaces; a value whose interface the class lacks is an error when the layout is built.
struct WidgetResource {
    WidgetID id;
    ClassID boss;
    // In the parent's coordinates; a panel's or dialog's own frame gives its window's size.
    PMRect frame;
    RsrcID rsrcID = 0;
    // How it follows its parent's resize; a panel's or dialog's own is kBindNone.
    FrameBinding binding = kBindNone;
    // Into the text data (1539), as it stands: a translatable key stays a key.
    std::optional<std::string> text;
    // Into the tri-state data (1579): 0, 1 or 2.
    std::optional<int32> state;
    // Into the string list (1591), in order.
    std::vector<std::string> items;
    // Into the drop-down (1590); -1 is none.
    std::optional<int32> selected;
    bool visible = true;
    bool enabled = true;
    // Handed to the implementations' persistence functions once the whole layout is built.
    std::vector<StoredData> data;
    // Into the panel data (1543), in order.
    std::vector<WidgetResource> widgets;
};

// A dialog layout: the view resource that a dialog resource description names by its ID.
struct DialogResource {
    uint32 resourceID = 0;
    WidgetResource layout;
};

} // namespace host
