/*
 * Builds a widget tree from a layout resource. LayoutBuild creates each widget's boss, holds it in
 * the database at once, initializes its view, fills its data and recurses into its panel. Once
 * every widget exists, stored data is handed over and DoPostCreate runs across the tree. If any
 * step throws, the LayoutBuild destructor drops every UID it holds. BuildWidgetTree calls Keep
 * only after all steps succeed.
 */
#include "runtime/views/WidgetBuilder.h"

#include "runtime/base/HexID.h"
#include "runtime/base/ThrowAtPlace.h"
#include "runtime/database/DataBase.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/views/StoredDataHandOver.h"
#include "runtime/windows/ViewTree.h"
#include "sdk/widgets/IDropDownListController.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/IStringListControlData.h"
#include "sdk/widgets/ITextControlData.h"
#include "sdk/widgets/ITriStateControlData.h"

namespace host {

namespace {

// Queries an interface the layout's values require and throws naming the class and the interface
// ID when the boss lacks it.
template <class T>
InterfacePtr<T> Need(const IControlView* view, const WidgetResource& layout, const std::string& where,
                     const char* what) {
    InterfacePtr<T> found(view);
    if (!found)
        ThrowAtPlace(where, std::string("has ") + what + " but class " + HexID(layout.boss) +
                                " carries no interface " + std::to_string(T::kDefaultIID.Get()));
    return found;
}

// Items are added before the selection is applied, so a selection can name an entry the same
// resource supplies.
void FillData(const IControlView* view, const WidgetResource& layout, const std::string& where) {
    if (layout.text)
        Need<ITextControlData>(view, layout, where, "a text")
            ->SetString(PMString(layout.text->c_str()), kFalse, kFalse, kFalse);
    if (layout.state)
        Need<ITriStateControlData>(view, layout, where, "a state")->SetState(*layout.state, kFalse, kFalse);
    if (!layout.items.empty()) {
        const auto entries = Need<IStringListControlData>(view, layout, where, "items");
        for (const std::string& each : layout.items)
            entries->AddString(PMString(each.c_str()));
    }
    if (layout.selected) {
        const auto dropDown = Need<IDropDownListController>(view, layout, where, "a selection");
        dropDown->Select(*layout.selected, kFalse, kFalse);
        // Select is not trusted to reject a bad index, so the result is read back and compared.
        if (dropDown->GetSelected() != *layout.selected)
            ThrowAtPlace(where,
                         "selects entry " + std::to_string(*layout.selected) + ", which it does not have");
    }
}

// One layout as it is built. Until Keep, the widgets it put into the database leave it again when it
// goes, so a layout that fails leaves nothing behind.
class LayoutBuild {
public:
    LayoutBuild(const ObjectModel& objects, DataBase& dataBase) : mObjects(objects), mDataBase(dataBase) {}
    // Drops in reverse order of holding, so children leave the database before their parents.
    ~LayoutBuild() {
        if (!mKept) {
            for (auto uid = mHeld.rbegin(); uid != mHeld.rend(); ++uid)
                mDataBase.Drop(*uid);
        }
    }
    LayoutBuild(const LayoutBuild&) = delete;
    LayoutBuild& operator=(const LayoutBuild&) = delete;

    InterfacePtr<IControlView> Widget(const WidgetResource& layout, bool visible, const std::string& where,
                                      int level) {
        const std::string here = where + " widget " + HexID(layout.id);
        // Depth starts at 1 for the root, so kDeepestWidgetTree levels are allowed and the next
        // one throws before its boss is created.
        if (level > kDeepestWidgetTree)
            ThrowAtPlace(here,
                         "lies deeper than " + std::to_string(kDeepestWidgetTree) + " levels of widgets");
        InterfacePtr<IControlView> view(
            static_cast<IControlView*>(mObjects.CreateBoss(layout.boss, IControlView::kDefaultIID)));
        if (!view)
            ThrowAtPlace(
                here, "class " + HexID(layout.boss) +
                          " cannot be built as a widget: it is unknown, carries no control view (1537) or an "
                          "implementation could not be created");
        const InterfacePtr<IPMUnknown> boss(view.get(), IID_IUNKNOWN);
        // Held before Init and before the children are built, so UIDs follow layout order, parent
        // first, and a failure anywhere after still gets the widget dropped.
        mHeld.push_back(mDataBase.Hold(boss.get(), layout.boss));
        // Recorded for the later stored-data pass, which may name any widget of the layout.
        mBuilt.push_back(BuiltWidget{&layout, view.get(), here});
        view->Init(layout.id, layout.frame, layout.rsrcID);
        view->SetFrameBinding(layout.binding);
        FillData(view.get(), layout, here);
        // The root always arrives with visible false; children follow their own resource flag.
        if (!visible)
            view->Hide();
        if (!layout.enabled)
            view->Enable(kFalse, kFalse);
        if (!layout.widgets.empty()) {
            const auto panel = Need<IPanelControlData>(view.get(), layout, here, "widgets");
            for (const WidgetResource& each : layout.widgets)
                panel->AddWidget(Widget(each, each.visible, here + " >", level + 1).get(), -1,
                                 /*invalidate=*/kFalse);
        }
        return view;
    }

    // Once every widget exists and has its UID, so that stored data may name any of them.
    void HandOverStoredData() const { host::HandOverStoredData(mBuilt, mDataBase); }

    void Keep() { mKept = true; }

private:
    const ObjectModel& mObjects;
    DataBase& mDataBase;
    std::vector<UID> mHeld;
    std::vector<BuiltWidget> mBuilt;
    // Set once by Keep; while false, destruction undoes the database holds.
    bool mKept = false;
};

} // namespace

InterfacePtr<IControlView> BuildWidgetTree(const ObjectModel& objects, DataBase& dataBase,
                                           const WidgetResource& layout, const std::string& where) {
    LayoutBuild build(objects, dataBase);
    // The root starts at depth 1 and hidden.
    InterfacePtr<IControlView> root = build.Widget(layout, /*visible=*/false, where, 1);
    // Runs only after the whole tree is built, so every widget referenced by stored data already
    // has its UID.
    build.HandOverStoredData();
    ViewTree::ForEach(root.get(), [](IControlView* view) { view->DoPostCreate(); });
    // Reached only when every step above succeeded; any earlier throw leaves mKept false, so the
    // destructor removes the widgets from the database.
    build.Keep();
    return root;
}

} // namespace host
