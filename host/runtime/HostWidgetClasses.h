#pragma once

#include "sdk/base/IDSpaces.h"

namespace host {

class ObjectModel;

// The host's widget classes, which panel and dialog layouts name. Each carries a control view (1537), a
// subject (281) and the widget parent (1547); panels and dialogs hold their widgets in their panel data
// (1543).
inline constexpr ClassID kPanelWidgetBoss{0x140};        // + panel data
inline constexpr ClassID kStaticTextWidgetBoss{0x141};   // + text (1539), text attributes (1615, 1653)
inline constexpr ClassID kCheckBoxWidgetBoss{0x142};     // + tri-state (1579), text (its label)
inline constexpr ClassID kButtonWidgetBoss{0x143};       // + tri-state (1579), text (its label)
inline constexpr ClassID kDropDownListWidgetBoss{0x144}; // + drop-down (1590), string list (1591)
inline constexpr ClassID kDialogBoss{0x145};             // + panel data, dialog (IDialog)
// + text (1539), edit attributes (1583), value range (1592), text as a number (1593); paints as a static text
inline constexpr ClassID kTextEditWidgetBoss{0x14C};
// A scroll bar (resource 109 vertical, 110 horizontal) with its value (1550), and the link (1555) that
// couples scroll bars with a panorama.
inline constexpr ClassID kScrollBarWidgetBoss{1556};
inline constexpr ClassID kScrollBarLinkBoss{1560};

// The application's action manager (IActionManager, menu manager 53764) and a document's selection target.
inline constexpr ClassID kActionManagerBoss{0x146};
inline constexpr ClassID kSelectionTargetBoss{0x147};

// The host's widget implementations, which a plug-in's own widget classes list beside its own (a panel
// class with the panel's view, panel data and subject and the plug-in's observer, ...). The subject is
// the host's kHostSubjectImpl. The view is the panel's, which paints the panel's ground; each host
// widget class has a view of its own kind.
inline constexpr ImplementationID kHostControlViewImpl{0x140};
inline constexpr ImplementationID kHostPanelControlDataImpl{0x141};
inline constexpr ImplementationID kHostTextControlDataImpl{0x142};
inline constexpr ImplementationID kHostTriStateControlDataImpl{0x143};
inline constexpr ImplementationID kHostDropDownListControllerImpl{0x144};
inline constexpr ImplementationID kHostStringListControlDataImpl{0x145};
inline constexpr ImplementationID kHostDialogImpl{0x146};
inline constexpr ImplementationID kHostWidgetParentImpl{0x147};
// A drag source (29954) that records its drags (DragAndDrop), for a widget class that offers drags.
inline constexpr ImplementationID kHostDragDropSourceImpl{0x160};

// Registers the widget implementations and the user-interface services under kHostPluginID and defines
// the widget classes and the action manager's. The services reach the host's bosses as add-ins of the
// host: the application's panel manager, dialog manager (284), interface 262 and key focus (267); the
// utilities 1666, 118846, 1665, 91170 and 90371; a document's selection target.
void DefineHostWidgetClasses(ObjectModel& objects);

} // namespace host
