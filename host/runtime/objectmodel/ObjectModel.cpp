/*
 * Keeps factory records in arrival order and class tables keyed by class ID, and checks each
 * pairing of interface and implementation whichever of the two arrives second. A table entry can
 * exist without being defined: it is created for add-ins that arrive first, and ForgetPlugIn
 * leaves it behind. Lookups through FindClass treat such entries as absent. CreateBoss walks a
 * defined class's definition and then its add-ins, giving the boss one instance per implementation
 * ID. ForgetPlugIn removes records, add-ins and definitions by their owning plug-in.
 */
#include "runtime/objectmodel/ObjectModel.h"

#include "runtime/base/HexID.h"
#include "runtime/objectmodel/Boss.h"
#include "sdk/base/InterfacePtr.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace host {

namespace {

// An add-in interface together with the plug-in that added it, so that ForgetPlugIn removes only
// that plug-in's add-ins.
struct OwnedInterface {
    ClassInterface face;
    PluginID owner;
};

// Made by the map's operator[] in DefineClass or AddIn; defined stays false until DefineClass
// succeeds, so an entry may hold add-ins only.
struct ClassTable {
    bool defined = false;
    std::string name;
    PluginID owner;
    std::vector<ClassInterface> definition;
    // Add-ins may arrive before the class is defined.
    std::vector<OwnedInterface> addIns;

    // Builds a fresh copy on each call, definition first and then add-ins in arrival order; Has
    // goes through this copy too.
    std::vector<ClassInterface> Interfaces() const {
        std::vector<ClassInterface> all = definition;
        for (const OwnedInterface& addIn : addIns)
            all.push_back(addIn.face);
        return all;
    }

    bool Has(PMIID iid) const {
        auto all = Interfaces();
        return std::any_of(all.begin(), all.end(),
                           [&](const ClassInterface& each) { return each.iid == iid; });
    }
};

// Checks the new interfaces against everything the table lists already (definition and add-ins)
// and against each other. For example, adding {A, A} to an empty table throws at the second A.
// Nothing is stored here, so a refusal leaves the lists as they were.
void RefuseDuplicates(ClassID id, const ClassTable& table, const std::vector<ClassInterface>& interfaces) {
    std::vector<PMIID> seen;
    for (const ClassInterface& each : interfaces) {
        if (table.Has(each.iid) || std::find(seen.begin(), seen.end(), each.iid) != seen.end())
            throw std::invalid_argument("class " + HexID(id) + " would have interface " + HexID(each.iid) +
                                        " twice");
        seen.push_back(each.iid);
    }
}

// The boss would hand the implementation out as an interface it does not implement.
[[noreturn]] void RefusePairing(ClassID id, const ClassInterface& face, const FactoryRecord& record) {
    // Joins the served IDs with ", " so the message names each interface the record does serve.
    std::string served;
    for (PMIID each : record.served)
        served += (served.empty() ? "" : ", ") + HexID(each);
    throw std::invalid_argument("class " + HexID(id) + " pairs interface " + HexID(face.iid) +
                                " with implementation " + HexID(face.impl) + ", which serves only " + served);
}

} // namespace

bool FactoryRecord::Serves(PMIID iid) const {
    return std::find(served.begin(), served.end(), iid) != served.end();
}

struct ObjectModel::Tables {
    std::vector<FactoryRecord> records;
    std::map<ClassID, ClassTable> classes;

    // An entry that holds only add-ins, or whose definition was forgotten, counts as absent.
    const ClassTable* FindClass(ClassID id) const {
        auto found = classes.find(id);
        return found != classes.end() && found->second.defined ? &found->second : nullptr;
    }

    // Linear search for the first match; RegisterImplementation refuses duplicate IDs, so at most
    // one record matches.
    const FactoryRecord* FindRecord(ImplementationID id) const {
        auto found = std::find_if(records.begin(), records.end(),
                                  [&](const FactoryRecord& each) { return each.id == id; });
        return found != records.end() ? &*found : nullptr;
    }

    // Records may come before or after the classes that name them: whichever comes second is checked.
    void RefuseUnserved(ClassID id, const std::vector<ClassInterface>& interfaces) const {
        for (const ClassInterface& each : interfaces) {
            const FactoryRecord* record = FindRecord(each.impl);
            // Only a registered record is checked here; an implementation not yet registered is
            // let through and checked by RegisterImplementation when it arrives.
            if (record && !record->Serves(each.iid))
                RefusePairing(id, each, *record);
        }
    }

    // Goes through every table, undefined ones included, because Interfaces covers add-ins as well
    // as definitions.
    void RefuseUnserved(const FactoryRecord& record) const {
        for (const auto& [id, table] : classes) {
            for (const ClassInterface& each : table.Interfaces()) {
                if (each.impl == record.id && !record.Serves(each.iid))
                    RefusePairing(id, each, record);
            }
        }
    }
};

ObjectModel::ObjectModel() : mTables(std::make_unique<Tables>()) {}

ObjectModel::~ObjectModel() = default;

// The checks run in this order: functions, served list, duplicate ID, pairings. The record is
// appended only after all of them pass.
void ObjectModel::RegisterImplementation(const FactoryRecord& record) {
    if (!record.create || !record.destroy)
        throw std::invalid_argument("implementation " + HexID(record.id) +
                                    " lacks a create or destroy function");
    if (record.served.empty())
        throw std::invalid_argument("implementation " + HexID(record.id) + " serves no interface");
    if (FindImplementation(record.id))
        throw std::invalid_argument("implementation " + HexID(record.id) + " is registered twice");
    mTables->RefuseUnserved(record);
    mTables->records.push_back(record);
}

const FactoryRecord* ObjectModel::FindImplementation(ImplementationID id) const {
    return mTables->FindRecord(id);
}

// Classes that name the ID keep the pairing; UnregisteredImplementations then lists the ID, and
// CreateBoss answers null for those classes.
void ObjectModel::ForgetImplementation(ImplementationID id) {
    std::erase_if(mTables->records, [&](const FactoryRecord& each) { return each.id == id; });
}

const std::vector<FactoryRecord>& ObjectModel::Implementations() const {
    return mTables->records;
}

void ObjectModel::DefineClass(ClassID id, std::string name, std::vector<ClassInterface> interfaces,
                              PluginID owner) {
    // operator[] makes the entry if needed. Add-ins that arrived earlier are kept and take part in
    // the duplicate check against the definition.
    ClassTable& table = mTables->classes[id];
    if (table.defined)
        throw std::invalid_argument("class " + HexID(id) + " is defined twice");
    RefuseDuplicates(id, table, interfaces);
    mTables->RefuseUnserved(id, interfaces);
    // Every check has passed before any field changes.
    table.defined = true;
    table.name = std::move(name);
    table.owner = owner;
    table.definition = std::move(interfaces);
}

// The class need not be defined yet. Both checks run before anything is pushed, so a refused
// add-in adds none of its interfaces.
void ObjectModel::AddIn(ClassID id, std::vector<ClassInterface> interfaces, PluginID owner) {
    ClassTable& table = mTables->classes[id];
    RefuseDuplicates(id, table, interfaces);
    mTables->RefuseUnserved(id, interfaces);
    for (const ClassInterface& each : interfaces)
        table.addIns.push_back({each, owner});
}

// An unknown class is ignored. Each occurrence of the interface is removed from both lists,
// whether or not the class is defined.
void ObjectModel::RemoveInterface(ClassID id, PMIID iid) {
    auto found = mTables->classes.find(id);
    if (found == mTables->classes.end())
        return;
    ClassTable& table = found->second;
    std::erase_if(table.definition, [&](const ClassInterface& each) { return each.iid == iid; });
    std::erase_if(table.addIns, [&](const OwnedInterface& each) { return each.face.iid == iid; });
}

bool ObjectModel::IsClassDefined(ClassID id) const {
    return mTables->FindClass(id) != nullptr;
}

std::vector<ClassInterface> ObjectModel::ClassInterfaces(ClassID id) const {
    const ClassTable* table = mTables->FindClass(id);
    return table ? table->Interfaces() : std::vector<ClassInterface>{};
}

// Each missing ID appears once, in order of first appearance. For example, interfaces paired with
// X, Y and X, none registered, give {X, Y}. An undefined class gives an empty list.
std::vector<ImplementationID> ObjectModel::UnregisteredImplementations(ClassID id) const {
    std::vector<ImplementationID> missing;
    for (const ClassInterface& each : ClassInterfaces(id)) {
        if (!FindImplementation(each.impl) &&
            std::find(missing.begin(), missing.end(), each.impl) == missing.end())
            missing.push_back(each.impl);
    }
    return missing;
}

// Definitions owned by the plug-in are cleared but their entries stay with defined false. Add-ins
// from other plug-ins survive, and a later DefineClass can define the class again.
void ObjectModel::ForgetPlugIn(PluginID plugin) {
    std::erase_if(mTables->records, [&](const FactoryRecord& each) { return each.plugin == plugin; });
    for (auto& [id, table] : mTables->classes) {
        std::erase_if(table.addIns, [&](const OwnedInterface& each) { return each.owner == plugin; });
        if (table.defined && table.owner == plugin) {
            table.defined = false;
            table.name.clear();
            table.definition.clear();
        }
    }
}

// IID_IUNKNOWN skips the interface check, because the boss itself answers it.
IPMUnknown* ObjectModel::CreateBoss(ClassID id, PMIID iid) const {
    const ClassTable* table = mTables->FindClass(id);
    if (!table || (iid != IID_IUNKNOWN && !table->Has(iid)))
        return nullptr;
    Boss* boss = new Boss(id);
    // The boss's first reference goes on every path, a throwing create or lookup included; the answer
    // carries a reference of its own.
    const InterfacePtr<IPMUnknown> firstReference(static_cast<IPMUnknown*>(boss));
    // Boss::Add reuses an existing instance for an implementation ID it has seen. For example, two
    // interfaces paired with X create X once.
    for (const ClassInterface& each : table->Interfaces()) {
        const FactoryRecord* record = FindImplementation(each.impl);
        // When a record is missing or create answers null, firstReference drops the only reference
        // on return. The instances made so far are then destroyed, last first.
        if (!record || !boss->Add(each.iid, *record))
            return nullptr;
    }
    // QueryInterface adds the caller's reference and firstReference then drops the initial one, so
    // a successful answer holds exactly one reference. A failed lookup answers null and the boss
    // goes.
    return boss->QueryInterface(iid);
}

// Counts bosses made by any ObjectModel, since the count is kept by Boss's constructor and
// destructor.
int ObjectModel::LiveBossCount() {
    return Boss::LiveCount();
}

} // namespace host
