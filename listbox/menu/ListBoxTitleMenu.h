#pragma once

#include "sdk/base/IDSpaces.h"

#include <vector>

class ActionStateList;
class IActionComponent;
class IPMUnknown;
class PCSCListBoxEventHandler;

// The title context menu of the list boxes: its path (shared with the plug-in's resources, which declare the
// menu, its hide entry and the dynamic action), its actions and the hidden columns its show entries stand
// for.
inline constexpr const char* kTitleMenuPath = "0x81C20Ostrel UI Table Title Context Menu";
inline constexpr const char* kTitleMenuSeparatorPath = "0x81C20Ostrel UI Table Title Context Menu:-";
inline constexpr ActionID kHideColumnActionID{0x81C40};
inline constexpr ActionID kRebuildTitleMenuActionID{0x81C41};
inline constexpr ActionID kTitleMenuSeparatorActionID{0x81C42};
inline constexpr ActionID kFirstShowColumnActionID{0x81C43};
inline constexpr ActionID kLastShowColumnActionID{0x81C4F};

// The hidden columns of the list box whose title menu was built last, in the order of their translated
// titles; entry i belongs to the show action kFirstShowColumnActionID + i. Shared by every list box of the
// module.
extern std::vector<uint64> ListBoxHiddenColumnIDs;

// The list box's event handler of the object (a menu's widget), when it has one; null otherwise. Not
// reference-counted: the object's boss holds it.
PCSCListBoxEventHandler* ListBoxEventHandlerOf(const IPMUnknown* iObjectP);

// Each runs inside the caller's guard; a missing host object or list-box part is a programming error.

// Takes the last menu's show entries and separator out and adds one show entry per hidden column of the
// clicked list box (at most 13), performed by the component.
void RebuildTitleContextMenu(const PCSCListBoxEventHandler& iHandler, IActionComponent* iComponentP);
// Names and enables the hide entry for the clicked column; every other entry keeps what the host gave it.
void UpdateTitleContextMenuStates(const PCSCListBoxEventHandler& iHandler, ActionStateList* ioListP);
// Hides the clicked column, or shows the hidden column of a show entry in front of it.
void HandleTitleContextMenuAction(const PCSCListBoxEventHandler& iHandler, ActionID iActionID);
