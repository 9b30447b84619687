/*
 * Registers the host's widget-related implementations with the object model and then defines
 * classes from them. It builds the widget bosses out of a shared view, subject and parent triple
 * plus their data interfaces, the dialog, scroll-bar and action-manager bosses, and additions to
 * the application, utilities and document bosses. Each implementation record pairs a C++ type with
 * an implementation ID. Each ClassInterface pairs an interface ID with the implementation that
 * serves it.
 */
#include "runtime/widgets/HostWidgetClasses.h"

#include "runtime/HostClasses.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/observer/HostSubject.h"
#include "runtime/widgets/HostActionManager.h"
#include "runtime/widgets/HostDialog.h"
#include "runtime/widgets/HostDialogMgr.h"
#include "runtime/widgets/HostDocumentContextUtils.h"
#include "runtime/widgets/HostDocumentSelection.h"
#include "runtime/widgets/HostDropDownListController.h"
#include "runtime/widgets/HostHandleUtils.h"
#include "runtime/widgets/HostMenuManager.h"
#include "runtime/widgets/HostPanelControlData.h"
#include "runtime/widgets/HostPanelMgr.h"
#include "runtime/widgets/HostPanelUtils.h"
#include "runtime/widgets/HostScrollBarLink.h"
#include "runtime/widgets/HostScrollBarValue.h"
#include "runtime/widgets/HostSelectionUtils.h"
#include "runtime/widgets/HostStringListControlData.h"
#include "runtime/widgets/HostTextControlData.h"
#include "runtime/widgets/HostTriStateControlData.h"
#include "runtime/widgets/HostViewGeometryNotifier.h"
#include "runtime/widgets/HostViewUtils.h"
#include "runtime/widgets/HostWidgetParent.h"
#include "sdk/widgets/DVControlView.h"

namespace host {

namespace {

// Only the host's own definitions name these.
constexpr ImplementationID kHostPanelMgrImpl{0x150};
// Each of these IDs names one implementation that is registered below and used in exactly one
// class or add-in.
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

// These interface-implementation pairs are shared by several classes; each class lists the pairs
// its boss carries.
constexpr ClassInterface kView{IControlView::kDefaultIID, kHostControlViewImpl};
constexpr ClassInterface kParent{IWidgetParent::kDefaultIID, kHostWidgetParentImpl};
constexpr ClassInterface kSubject{ISubject::kDefaultIID, kHostSubjectImpl};
constexpr ClassInterface kPanelData{IPanelControlData::kDefaultIID, kHostPanelControlDataImpl};
constexpr ClassInterface kText{ITextControlData::kDefaultIID, kHostTextControlDataImpl};
constexpr ClassInterface kTriState{ITriStateControlData::kDefaultIID, kHostTriStateControlDataImpl};

} // namespace

void DefineHostWidgetClasses(ObjectModel& objects) {
    // DVControlView serves as the control view of each class that lists kView.
    objects.RegisterImplementation(HostImplementationRecord<DVControlView>(kHostControlViewImpl));
    // The panel data, text and tri-state records here are the implementations behind kPanelData,
    // kText and kTriState.
    objects.RegisterImplementation(HostImplementationRecord<HostPanelControlData>(kHostPanelControlDataImpl));
    objects.RegisterImplementation(HostImplementationRecord<HostTextControlData>(kHostTextControlDataImpl));
    objects.RegisterImplementation(
        HostImplementationRecord<HostTriStateControlData>(kHostTriStateControlDataImpl));
    objects.RegisterImplementation(
        HostImplementationRecord<HostDropDownListController>(kHostDropDownListControllerImpl));
    objects.RegisterImplementation(
        HostImplementationRecord<HostStringListControlData>(kHostStringListControlDataImpl));
    // The dialog, drop-down and string-list records are named inline by the classes that use them
    // rather than through shared pairs.
    objects.RegisterImplementation(HostImplementationRecord<HostDialog>(kHostDialogImpl));
    objects.RegisterImplementation(HostImplementationRecord<HostWidgetParent>(kHostWidgetParentImpl));
    // From here on the records serve the add-ins to the application, utilities and document
    // bosses, and the manager and scroll-bar bosses.
    objects.RegisterImplementation(HostImplementationRecord<HostPanelMgr>(kHostPanelMgrImpl));
    objects.RegisterImplementation(HostImplementationRecord<HostDialogMgr>(kHostDialogMgrImpl));
    objects.RegisterImplementation(
        HostImplementationRecord<HostViewGeometryNotifier>(kHostViewGeometryNotifierImpl));
    objects.RegisterImplementation(HostImplementationRecord<HostPanelUtils>(kHostPanelUtilsImpl));
    objects.RegisterImplementation(HostImplementationRecord<HostViewUtils>(kHostViewUtilsImpl));
    objects.RegisterImplementation(HostImplementationRecord<HostHandleUtils>(kHostHandleUtilsImpl));
    objects.RegisterImplementation(
        HostImplementationRecord<HostDocumentContextUtils>(kHostDocumentContextUtilsImpl));
    objects.RegisterImplementation(HostImplementationRecord<HostSelectionUtils>(kHostSelectionUtilsImpl));
    objects.RegisterImplementation(
        HostImplementationRecord<HostDocumentSelection>(kHostDocumentSelectionImpl));
    objects.RegisterImplementation(HostImplementationRecord<HostActionManager>(kHostActionManagerImpl));
    objects.RegisterImplementation(HostImplementationRecord<HostMenuManager>(kHostMenuManagerImpl));
    objects.RegisterImplementation(HostImplementationRecord<HostScrollBarValue>(kHostScrollBarValueImpl));
    objects.RegisterImplementation(HostImplementationRecord<HostScrollBarLink>(kHostScrollBarLinkImpl));

    // Only panels and dialogs carry kPanelData, so only they hold child widgets. Every class with
    // a view also carries a subject and a widget parent.
    objects.DefineClass(kPanelWidgetBoss, "kPanelWidgetBoss", {kView, kSubject, kParent, kPanelData},
                        kHostPluginID);
    // Static text carries a text but no tri-state value.
    objects.DefineClass(kStaticTextWidgetBoss, "kStaticTextWidgetBoss", {kView, kSubject, kParent, kText},
                        kHostPluginID);
    // Check boxes and buttons list the same interfaces, a tri-state value and a text, so they
    // differ only in class ID and name.
    objects.DefineClass(kCheckBoxWidgetBoss, "kCheckBoxWidgetBoss",
                        {kView, kSubject, kParent, kTriState, kText}, kHostPluginID);
    objects.DefineClass(kButtonWidgetBoss, "kButtonWidgetBoss", {kView, kSubject, kParent, kTriState, kText},
                        kHostPluginID);
    // The drop-down list spells out its controller and string list inline, since no other class
    // uses them.
    objects.DefineClass(kDropDownListWidgetBoss, "kDropDownListWidgetBoss",
                        {kView,
                         kSubject,
                         kParent,
                         {IDropDownListController::kDefaultIID, kHostDropDownListControllerImpl},
                         {IStringListControlData::kDefaultIID, kHostStringListControlDataImpl}},
                        kHostPluginID);
    // A dialog is a panel's interface set with IDialog added.
    objects.DefineClass(kDialogBoss, "kDialogBoss",
                        {kView, kSubject, kParent, kPanelData, {IDialog::kDefaultIID, kHostDialogImpl}},
                        kHostPluginID);
    // A scroll bar carries its value through IScrollBarValue next to the usual view interfaces.
    objects.DefineClass(kScrollBarWidgetBoss, "kScrollBarWidgetBoss",
                        {kView, kSubject, kParent, {IScrollBarValue::kDefaultIID, kHostScrollBarValueImpl}},
                        kHostPluginID);
    // The scroll-bar link boss has no view, subject or parent; it carries IScrollBarLink alone.
    objects.DefineClass(kScrollBarLinkBoss, "kScrollBarLinkBoss",
                        {{IScrollBarLink::kDefaultIID, kHostScrollBarLinkImpl}}, kHostPluginID);
    // One boss carries both the action manager and the menu manager.
    objects.DefineClass(kActionManagerBoss, "kActionManagerBoss",
                        {{IActionManager::kDefaultIID, kHostActionManagerImpl},
                         {IMenuManager::kDefaultIID, kHostMenuManagerImpl}},
                        kHostPluginID);
    // Its interfaces come with the text selection of the documents.
    objects.DefineClass(kSelectionTargetBoss, "kSelectionTargetBoss", {}, kHostPluginID);

    // AddIn extends an existing class with more interfaces instead of defining it; here the
    // application gains the panel and dialog managers and the view-geometry notifier.
    objects.AddIn(kApplicationBoss,
                  {{IPanelMgr::kDefaultIID, kHostPanelMgrImpl},
                   {IDialogMgr::kDefaultIID, kHostDialogMgrImpl},
                   {IViewGeometryNotifier::kDefaultIID, kHostViewGeometryNotifierImpl}},
                  kHostPluginID);
    // The utilities boss gains five helper interfaces.
    objects.AddIn(kUtilsBoss,
                  {{IPanelUtils::kDefaultIID, kHostPanelUtilsImpl},
                   {IViewUtils::kDefaultIID, kHostViewUtilsImpl},
                   {IHandleUtils::kDefaultIID, kHostHandleUtilsImpl},
                   {IDocumentContextUtils::kDefaultIID, kHostDocumentContextUtilsImpl},
                   {ISelectionUtils::kDefaultIID, kHostSelectionUtilsImpl}},
                  kHostPluginID);
    // Each document boss gains a document selection.
    objects.AddIn(kDocumentBoss, {{IDocumentSelection::kDefaultIID, kHostDocumentSelectionImpl}},
                  kHostPluginID);
}

} // namespace host
