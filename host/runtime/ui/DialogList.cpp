/*
 * Keeps the plug-ins' dialog layouts keyed by plug-in and resource ID, builds dialogs from them on
 * request, and tracks each dialog through opening, waiting and closing. Create appends a
 * DialogRecord before any check, so a request is recorded even when no dialog results. A made
 * dialog gets one extra reference, held by an entry in mDialogs that points to its record by
 * index. Closed drops the dialog's widget tree from the database and releases that reference.
 * ForgetPlugIn, Clear and the destructor either call Closed directly or ask an open dialog to
 * Close.
 */
#include "runtime/ui/DialogList.h"

#include "runtime/base/HexID.h"
#include "runtime/views/WidgetBuilder.h"
#include "runtime/views/WidgetTree.h"
#include "sdk/widgets/IDialog.h"

#include <algorithm>
#include <stdexcept>

namespace host {

DialogList::~DialogList() {
    // Runs while the members, mDataBase included, are still there to drop widget trees from.
    Clear();
}

void DialogList::AddLayouts(PluginID owner, const std::vector<DialogResource>& layouts) {
    for (const DialogResource& each : layouts) {
        // try_emplace keeps the first layout for a key and gives false on a duplicate. The throw
        // leaves the layouts added before it in place.
        if (!mLayouts.try_emplace({owner, each.resourceID}, each.layout).second)
            throw std::runtime_error("plug-in " + HexID(owner) + " dialog " +
                                     std::to_string(each.resourceID) + ": defined twice");
    }
}

IDialog* DialogList::Create(const ObjectModel& objects, const ResourceDescriptor& rsrcDescriptor,
                            uint32 dialogType, bool16 modal, bool16 flag, IPMUnknown* owner) {
    DialogRecord record;
    record.rsrcDescriptor = rsrcDescriptor;
    record.dialogType = dialogType;
    record.modal = modal;
    record.flag = flag;
    record.withOwner = owner != nullptr;
    // Pushed before any check, so Records() counts failed requests too, and mRecords.back() below
    // is this request's record.
    mRecords.push_back(record);
    auto layout = mLayouts.find({rsrcDescriptor.plugin, rsrcDescriptor.id});
    // A missing layout or a resource of another type returns null, leaving made false.
    if (rsrcDescriptor.type != kViewRsrcType || layout == mLayouts.end())
        return nullptr;
    const std::string where =
        "plug-in " + HexID(rsrcDescriptor.plugin) + " dialog " + std::to_string(rsrcDescriptor.id);
    InterfacePtr<IControlView> root;
    try {
        // Only std::runtime_error is caught. Its message goes to the record and root stays null,
        // which leads to the null return below.
        root = BuildWidgetTree(objects, mDataBase, layout->second, where);
    } catch (const std::runtime_error& error) {
        mRecords.back().buildError = error.what();
    }
    // Asks the built root for its IDialog face; this is null when the root's class carries none,
    // or when the build failed.
    InterfacePtr<IDialog> dialog(root.get());
    if (!dialog) {
        // A layout without a dialog face is built and let go again, widgets and all.
        if (root)
            DropWidgetTree(mDataBase, root.get());
        return nullptr;
    }
    mRecords.back().made = true;
    // Balances the release the local InterfacePtr makes on return, leaving the list holding one
    // reference.
    dialog->AddRef();
    // mRecords.size() - 1 is this request's index, and it stays valid because records are only
    // appended.
    mDialogs.push_back(Made{rsrcDescriptor.plugin, mRecords.size() - 1, dialog.get()});
    return dialog.get();
}

DialogRecord* DialogList::RecordOf(const IDialog* dialog) {
    // A linear search. A dialog the list no longer holds finds no record, so Opened and Waited do
    // nothing for it.
    for (const Made& each : mDialogs) {
        if (each.dialog == dialog)
            return &mRecords[each.record];
    }
    return nullptr;
}

void DialogList::Opened(const IDialog* dialog) {
    if (DialogRecord* record = RecordOf(dialog))
        record->opened = true;
}

void DialogList::Waited(const IDialog* dialog) {
    if (DialogRecord* record = RecordOf(dialog))
        ++record->waits;
}

void DialogList::Closed(const IDialog* dialog) {
    auto made = std::find_if(mDialogs.begin(), mDialogs.end(),
                             [&](const Made& each) { return each.dialog == dialog; });
    if (made == mDialogs.end())
        return;
    // The record keeps closed set after the entry leaves mDialogs.
    mRecords[made->record].closed = true;
    IDialog* going = made->dialog;
    // Erased first, so a second Closed for the same dialog returns early at the search above.
    mDialogs.erase(made);
    // The tree is reached through the dialog's IControlView face; the Release after it may drop
    // the last reference.
    DropWidgetTree(mDataBase, InterfacePtr<IControlView>(going).get());
    going->Release();
}

IDialog* DialogList::DialogOf(std::size_t record) const {
    for (const Made& each : mDialogs) {
        if (each.record == record)
            return each.dialog;
    }
    return nullptr;
}

template <class Predicate> void DialogList::Release(Predicate goes) {
    // Each chosen dialog gets its own reference, so it stays alive while Close or Closed erases
    // its entry. The loop below walks this copy, not mDialogs, while mDialogs changes.
    std::vector<InterfacePtr<IDialog>> going;
    for (const Made& each : mDialogs) {
        if (goes(each)) {
            each.dialog->AddRef();
            going.emplace_back(each.dialog);
        }
    }
    // Newest first. Open dialogs are asked to Close; others go straight to Closed.
    for (auto each = going.rbegin(); each != going.rend(); ++each) {
        if ((*each)->IsOpen())
            (*each)->Close();
        else
            Closed(each->get());
    }
}

void DialogList::ForgetPlugIn(PluginID owner) {
    // Removes only the layouts whose key's PluginID is owner; other plug-ins' layouts stay.
    std::erase_if(mLayouts, [&](const auto& each) { return each.first.first == owner; });
    Release([&](const Made& each) { return each.owner == owner; });
}

void DialogList::Clear() {
    mLayouts.clear();
    // Every dialog still held is chosen.
    Release([](const Made&) { return true; });
}

} // namespace host
