#pragma once

#include "runtime/resources/WidgetResource.h"
#include "sdk/base/IPMUnknown.h"
#include "sdk/widgets/ResourceDescriptor.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class IDialog;

namespace host {

class DataBase;
class ObjectModel;

// One request to the dialog manager, with what became of the dialog.
struct DialogRecord {
    ResourceDescriptor rsrcDescriptor;
    uint32 dialogType = 0;
    bool16 modal = kFalse;
    bool16 flag = kFalse;
    bool withOwner = false;
    // A dialog was made (the resource exists and its class carries IDialog).
    bool made = false;
    // Why the layout could not be built, when it could not.
    std::string buildError;
    bool opened = false;
    int32 waits = 0;
    bool closed = false;
};

// The plug-ins' dialog layouts and the dialogs made from them. The list holds each dialog until it is
// closed; the records stay. A dialog's widgets are objects of the application's database, as a panel's
// are, until the dialog is closed.
class DialogList {
public:
    explicit DialogList(DataBase& dataBase) : mDataBase(dataBase) {}
    DialogList(const DialogList&) = delete;
    DialogList& operator=(const DialogList&) = delete;
    // Closes the open dialogs and releases all.
    ~DialogList();

    // Throws std::runtime_error for a resource ID that the plug-in has already.
    void AddLayouts(PluginID owner, const std::vector<DialogResource>& layouts);
    // Records the request; null when the resource description names no view resource of a loaded layout, the
    // layout cannot be built (the record tells why) or its class carries no IDialog.
    IDialog* Create(const ObjectModel& objects, const ResourceDescriptor& rsrcDescriptor, uint32 dialogType,
                    bool16 modal, bool16 flag, IPMUnknown* owner);

    // What the dialogs report of themselves.
    void Opened(const IDialog* dialog);
    void Waited(const IDialog* dialog);
    // Releases the list's reference: the dialog may be gone when this returns.
    void Closed(const IDialog* dialog);

    const std::vector<DialogRecord>& Records() const { return mRecords; }
    // The dialog of a record while the list holds it, else null. Not reference-counted.
    IDialog* DialogOf(std::size_t record) const;

    // Drops the plug-in's layouts and closes and releases the dialogs made from them, or all.
    void ForgetPlugIn(PluginID owner);
    void Clear();

private:
    struct Made {
        PluginID owner;
        std::size_t record;
        IDialog* dialog; // one reference
    };

    DialogRecord* RecordOf(const IDialog* dialog);
    template <class Predicate> void Release(Predicate goes);

    DataBase& mDataBase;
    std::map<std::pair<PluginID, uint32>, WidgetResource> mLayouts;
    std::vector<DialogRecord> mRecords;
    std::vector<Made> mDialogs;
};

} // namespace host
