/*
 * Registers the host's widget and user-interface implementations with the object model, then
 * defines the host's widget classes and adds service implementations to bosses the host already
 * has. DefineHostWidgetClasses works in two phases. First it registers a factory record for each
 * implementation. Then it builds classes as lists of interface and implementation pairs, all filed
 * under kHostPluginID. The registration loop runs before any DefineClass or AddIn call, so each ID
 * declared here or in the header already has its record when a class names it. The pairs shared by
 * several classes are kept as constants, so a change to one of them reaches every class that lists
 * it.
 */
#include "runtime/HostWidgetClasses.h"

#include "runtime/HostClasses.h"
#include "runtime/document/HostViewUtils.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/observer/HostSubject.h"
#include "runtime/selection/HostDocumentContextUtils.h"
#include "runtime/selection/HostDocumentSelection.h"
#include "runtime/selection/HostSelectionUtils.h"
#include "runtime/ui/HostActionManager.h"
#include "runtime/ui/HostDialog.h"
#include "runtime/ui/HostDialogMgr.h"
#include "runtime/ui/HostHandleUtils.h"
#include "runtime/ui/HostMenuManager.h"
#include "runtime/ui/HostPanelMgr.h"
#include "runtime/ui/HostPanelUtils.h"
#include "runtime/ui/HostViewGeometryNotifier.h"
#include "runtime/views/HostButtonView.h"
#include "runtime/views/HostCheckBoxView.h"
#include "runtime/views/HostDropDownListController.h"
#include "runtime/views/HostDropDownListView.h"
#include "runtime/views/HostEditBoxAttributes.h"
#include "runtime/views/HostEditValueData.h"
#include "runtime/views/HostPanelControlData.h"
#include "runtime/views/HostPanelView.h"
#include "runtime/views/HostScrollBarLink.h"
#include "runtime/views/HostScrollBarValue.h"
#include "runtime/views/HostScrollBarView.h"
#include "runtime/views/HostStaticTextAttributes.h"
#include "runtime/views/HostStaticTextView.h"
#include "runtime/views/HostStringListControlData.h"
#include "runtime/views/HostTextControlData.h"
#include "runtime/views/HostTextStyleValue.h"
#include "runtime/views/HostTextValue.h"
#include "runtime/views/HostTriStateControlData.h"
#include "runtime/views/HostWidgetParent.h"
#include "runtime/windows/HostDragDropController.h"
#include "runtime/windows/HostDragDropSource.h"
#include "runtime/windows/HostEscapeOwner.h"
#include "runtime/windows/HostKeyFocus.h"
#include "runtime/windows/HostMouseUtils.h"

namespace host {

namespace {

// Only the host's own definitions name these. Each kind of widget has a view of its own, which paints it.
constexpr ImplementationID kHostStaticTextViewImpl{0x148};
constexpr ImplementationID kHostCheckBoxViewImpl{0x149};
constexpr ImplementationID kHostButtonViewImpl{0x14A};
constexpr ImplementationID kHostDropDownListViewImpl{0x14B};
constexpr ImplementationID kHostScrollBarViewImpl{0x14C};
// Not every ID in this block goes to a widget class. The managers, utilities, key focus and
// document selection are added to the host's application, utilities and document bosses, and the
// action and menu managers form a class of their own.
constexpr ImplementationID kHostPanelMgrImpl{0x150};
constexpr ImplementationID kHostDialogMgrImpl{0x151};
constexpr ImplementationID kHostViewGeometryNotifierImpl{0x152};
constexpr ImplementationID kHostPanelUtilsImpl{0x153};
constexpr ImplementationID kHostViewUtilsImpl{0x154};
constexpr ImplementationID kHostHandleUtilsImpl{0x155};
constexpr ImplementationID kHostDocumentContextUtilsImpl{0x156};
constexpr ImplementationID kHostSelectionUtilsImpl{0x157};
constexpr ImplementationID kHostDocumentSelectionImpl{0x158};
constexpr ImplementationID kHostActionManagerImpl{0x159};
constexpr ImplementationID kHostMenuManagerImpl{0x15A};
constexpr ImplementationID kHostScrollBarValueImpl{0x15B};
constexpr ImplementationID kHostScrollBarLinkImpl{0x15C};
constexpr ImplementationID kHostKeyFocusImpl{0x15D};
// This block holds the text attribute and value implementations: the first two go to the static
// text class, the last three to the text edit class.
constexpr ImplementationID kHostStaticTextAttributesImpl{0x170};
constexpr ImplementationID kHostTextStyleValueImpl{0x171};
constexpr ImplementationID kHostEditBoxAttributesImpl{0x172};
constexpr ImplementationID kHostEditValueDataImpl{0x173};
constexpr ImplementationID kHostTextValueImpl{0x174};
// 0x15E, 0x15F and 0x161 come after the 0x17x block, and 0x160 is kHostDragDropSourceImpl from the
// header. A new ID must differ from these and from the header's 0x140 to 0x147.
constexpr ImplementationID kHostMouseUtilsImpl{0x15E};
constexpr ImplementationID kHostDragDropControllerImpl{0x15F};
constexpr ImplementationID kHostEscapeOwnerImpl{0x161};

// kPanelView pairs IControlView with the panel's own view, so only the panel and dialog classes
// use it; every other widget class pairs IControlView with a view of its own kind.
constexpr ClassInterface kPanelView{IControlView::kDefaultIID, kHostControlViewImpl};
constexpr ClassInterface kParent{IWidgetParent::kDefaultIID, kHostWidgetParentImpl};
// Every widget class defined below lists the subject and the widget parent. The scroll bar link,
// action manager and selection target classes list neither.
constexpr ClassInterface kSubject{ISubject::kDefaultIID, kHostSubjectImpl};
constexpr ClassInterface kPanelData{IPanelControlData::kDefaultIID, kHostPanelControlDataImpl};
// Text data goes to static text, text edit, check box and button; tri-state data goes only to
// check box and button.
constexpr ClassInterface kText{ITextControlData::kDefaultIID, kHostTextControlDataImpl};
constexpr ClassInterface kTriState{ITriStateControlData::kDefaultIID, kHostTriStateControlDataImpl};

} // namespace

// Each HostImplementationRecord ties a host class to the interface it is made for and to its ID.
// The loop hands the records to RegisterImplementation one at a time in list order.
// kHostDragDropSourceImpl is registered here although no class below lists it, so a plug-in's
// class can name it.
void DefineHostWidgetClasses(ObjectModel& objects) {
    for (const FactoryRecord& record : {
             HostImplementationRecord<HostPanelView, IControlView>(kHostControlViewImpl),
             HostImplementationRecord<HostStaticTextView, IControlView>(kHostStaticTextViewImpl),
             HostImplementationRecord<HostCheckBoxView, IControlView>(kHostCheckBoxViewImpl),
             HostImplementationRecord<HostButtonView, IControlView>(kHostButtonViewImpl),
             HostImplementationRecord<HostDropDownListView, IControlView>(kHostDropDownListViewImpl),
             HostImplementationRecord<HostScrollBarView, IControlView>(kHostScrollBarViewImpl),
             HostImplementationRecord<HostPanelControlData, IPanelControlData>(kHostPanelControlDataImpl),
             HostImplementationRecord<HostTextControlData, ITextControlData>(kHostTextControlDataImpl),
             HostImplementationRecord<HostTriStateControlData, ITriStateControlData>(
                 kHostTriStateControlDataImpl),
             HostImplementationRecord<HostDropDownListController, IDropDownListController>(
                 kHostDropDownListControllerImpl),
             HostImplementationRecord<HostStringListControlData, IStringListControlData>(
                 kHostStringListControlDataImpl),
             HostImplementationRecord<HostDialog, IDialog>(kHostDialogImpl),
             HostImplementationRecord<HostWidgetParent, IWidgetParent>(kHostWidgetParentImpl),
             HostImplementationRecord<HostPanelMgr, IPanelMgr>(kHostPanelMgrImpl),
             HostImplementationRecord<HostDialogMgr, IDialogMgr>(kHostDialogMgrImpl),
             HostImplementationRecord<HostViewGeometryNotifier, IViewGeometryNotifier>(
                 kHostViewGeometryNotifierImpl),
             HostImplementationRecord<HostPanelUtils, IPanelUtils>(kHostPanelUtilsImpl),
             HostImplementationRecord<HostViewUtils, IViewUtils>(kHostViewUtilsImpl),
             HostImplementationRecord<HostHandleUtils, IHandleUtils>(kHostHandleUtilsImpl),
             HostImplementationRecord<HostDocumentContextUtils, IDocumentContextUtils>(
                 kHostDocumentContextUtilsImpl),
             HostImplementationRecord<HostSelectionUtils, ISelectionUtils>(kHostSelectionUtilsImpl),
             HostImplementationRecord<HostDocumentSelection, IDocumentSelection>(kHostDocumentSelectionImpl),
             HostImplementationRecord<HostActionManager, IActionManager>(kHostActionManagerImpl),
             HostImplementationRecord<HostMenuManager, IMenuManager>(kHostMenuManagerImpl),
             HostImplementationRecord<HostScrollBarValue, IScrollBarValue>(kHostScrollBarValueImpl),
             HostImplementationRecord<HostScrollBarLink, IScrollBarLink>(kHostScrollBarLinkImpl),
             HostImplementationRecord<HostKeyFocus, IKeyFocus>(kHostKeyFocusImpl),
             HostImplementationRecord<HostStaticTextAttributes, IStaticTextAttributes>(
                 kHostStaticTextAttributesImpl),
             HostImplementationRecord<HostTextStyleValue, ITextStyleValue>(kHostTextStyleValueImpl),
             HostImplementationRecord<HostEditBoxAttributes, IEditBoxAttributes>(kHostEditBoxAttributesImpl),
             HostImplementationRecord<HostEditValueData, IEditValueData>(kHostEditValueDataImpl),
             HostImplementationRecord<HostTextValue, ITextValue>(kHostTextValueImpl),
             HostImplementationRecord<HostMouseUtils, IMouseUtils>(kHostMouseUtilsImpl),
             HostImplementationRecord<HostDragDropSource, IDragDropSource>(kHostDragDropSourceImpl),
             HostImplementationRecord<HostDragDropController, IDragDropController>(
                 kHostDragDropControllerImpl),
             HostImplementationRecord<HostEscapeOwner, IEscapeOwner>(kHostEscapeOwnerImpl),
         })
        objects.RegisterImplementation(record);

    // Each DefineClass call takes the class ID, a name string that matches the constant, the
    // interface list and the owning plug-in. A panel is the bare widget set plus panel data, which
    // holds its child widgets.
    objects.DefineClass(kPanelWidgetBoss, "kPanelWidgetBoss", {kPanelView, kSubject, kParent, kPanelData},
                        kHostPluginID);
    // Static text adds its own view, text data, text attributes and a text style value to the
    // shared subject and parent.
    objects.DefineClass(kStaticTextWidgetBoss, "kStaticTextWidgetBoss",
                        {{IControlView::kDefaultIID, kHostStaticTextViewImpl},
                         kSubject,
                         kParent,
                         kText,
                         {IStaticTextAttributes::kDefaultIID, kHostStaticTextAttributesImpl},
                         {ITextStyleValue::kDefaultIID, kHostTextStyleValueImpl}},
                        kHostPluginID);
    // A text edit reuses the static text view, so it paints like static text. What sets it apart
    // is its edit attributes, value data and text value, which take the place of the static text
    // attributes and style.
    objects.DefineClass(kTextEditWidgetBoss, "kTextEditWidgetBoss",
                        {{IControlView::kDefaultIID, kHostStaticTextViewImpl},
                         kSubject,
                         kParent,
                         kText,
                         {IEditBoxAttributes::kDefaultIID, kHostEditBoxAttributesImpl},
                         {IEditValueData::kDefaultIID, kHostEditValueDataImpl},
                         {ITextValue::kDefaultIID, kHostTextValueImpl}},
                        kHostPluginID);
    // The check box and the button list the same interfaces in the same order and differ only in
    // their view implementation.
    objects.DefineClass(
        kCheckBoxWidgetBoss, "kCheckBoxWidgetBoss",
        {{IControlView::kDefaultIID, kHostCheckBoxViewImpl}, kSubject, kParent, kTriState, kText},
        kHostPluginID);
    objects.DefineClass(
        kButtonWidgetBoss, "kButtonWidgetBoss",
        {{IControlView::kDefaultIID, kHostButtonViewImpl}, kSubject, kParent, kTriState, kText},
        kHostPluginID);
    // A drop-down list has no text data; its entries live in the string list data, and the
    // controller holds the chosen one.
    objects.DefineClass(kDropDownListWidgetBoss, "kDropDownListWidgetBoss",
                        {{IControlView::kDefaultIID, kHostDropDownListViewImpl},
                         kSubject,
                         kParent,
                         {IDropDownListController::kDefaultIID, kHostDropDownListControllerImpl},
                         {IStringListControlData::kDefaultIID, kHostStringListControlDataImpl}},
                        kHostPluginID);
    // A dialog is built like a panel, with the panel view and panel data, plus IDialog and the
    // escape owner.
    objects.DefineClass(kDialogBoss, "kDialogBoss",
                        {kPanelView,
                         kSubject,
                         kParent,
                         kPanelData,
                         {IDialog::kDefaultIID, kHostDialogImpl},
                         {IEscapeOwner::kDefaultIID, kHostEscapeOwnerImpl}},
                        kHostPluginID);
    // Besides the shared subject and parent, a scroll bar holds only its value; unlike the other
    // widgets it has no text or tri-state data.
    objects.DefineClass(kScrollBarWidgetBoss, "kScrollBarWidgetBoss",
                        {{IControlView::kDefaultIID, kHostScrollBarViewImpl},
                         kSubject,
                         kParent,
                         {IScrollBarValue::kDefaultIID, kHostScrollBarValueImpl}},
                        kHostPluginID);
    // The link class holds only the link interface, with no view, subject or parent, so it is not
    // a widget.
    objects.DefineClass(kScrollBarLinkBoss, "kScrollBarLinkBoss",
                        {{IScrollBarLink::kDefaultIID, kHostScrollBarLinkImpl}}, kHostPluginID);
    // One boss answers both IActionManager and IMenuManager, so either interface can be queried
    // from the other on the same object.
    objects.DefineClass(kActionManagerBoss, "kActionManagerBoss",
                        {{IActionManager::kDefaultIID, kHostActionManagerImpl},
                         {IMenuManager::kDefaultIID, kHostMenuManagerImpl}},
                        kHostPluginID);
    // Its interfaces come with the text selection of the documents.
    objects.DefineClass(kSelectionTargetBoss, "kSelectionTargetBoss", {}, kHostPluginID);

    // AddIn adds interfaces to classes this function does not define; they come from
    // HostClasses.h. The application gains the panel and dialog managers, the geometry notifier
    // and key focus.
    objects.AddIn(kApplicationBoss,
                  {{IPanelMgr::kDefaultIID, kHostPanelMgrImpl},
                   {IDialogMgr::kDefaultIID, kHostDialogMgrImpl},
                   {IViewGeometryNotifier::kDefaultIID, kHostViewGeometryNotifierImpl},
                   {IKeyFocus::kDefaultIID, kHostKeyFocusImpl}},
                  kHostPluginID);
    // Six utility interfaces go onto the utilities boss, so each one is reached through that
    // single boss.
    objects.AddIn(kUtilsBoss,
                  {{IPanelUtils::kDefaultIID, kHostPanelUtilsImpl},
                   {IViewUtils::kDefaultIID, kHostViewUtilsImpl},
                   {IHandleUtils::kDefaultIID, kHostHandleUtilsImpl},
                   {IDocumentContextUtils::kDefaultIID, kHostDocumentContextUtilsImpl},
                   {ISelectionUtils::kDefaultIID, kHostSelectionUtilsImpl},
                   {IMouseUtils::kDefaultIID, kHostMouseUtilsImpl}},
                  kHostPluginID);
    // The session gains the drag-drop controller.
    objects.AddIn(kSessionBoss, {{IDragDropController::kDefaultIID, kHostDragDropControllerImpl}},
                  kHostPluginID);
    // Every document boss gains IDocumentSelection beside its own IDocument and ISubject.
    objects.AddIn(kDocumentBoss, {{IDocumentSelection::kDefaultIID, kHostDocumentSelectionImpl}},
                  kHostPluginID);
}

} // namespace host
