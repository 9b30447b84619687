/*
 * Keeps the installed tasks in a vector in installation order, each with one reference, its due
 * time and a serial that is new for each installation. RunDue first collects the serials of the
 * due entries, then finds each entry again by serial just before it runs, because a task's Run may
 * add, remove or reinstall tasks and so move entries or drop them. Removal takes entries out of
 * the vector before releasing them.
 */
#include "runtime/idle/IdleTasks.h"

#include "sdk/base/InterfacePtr.h"
#include "sdk/session/IIdleTask.h"

#include <algorithm>
#include <iterator>

namespace host {

IdleTasks::~IdleTasks() {
    Clear();
}

void IdleTasks::Add(IIdleTask* task, uint32 firstDelay, uint64 now) {
    if (!task)
        return;
    // Adding a task again only moves its due time and takes no second reference, so one Remove
    // drops it.
    if (Entry* installed = Find(task)) {
        installed->due = now + firstDelay;
        return;
    }
    task->AddRef();
    mEntries.push_back({task, now + firstDelay, mNextSerial++});
}

void IdleTasks::Remove(const IIdleTask* task) {
    RemoveIf([task](const IIdleTask* each) { return each == task; });
}

void IdleTasks::RemoveIf(const std::function<bool(const IIdleTask*)>& predicate) {
    std::vector<Entry> gone;
    // stable_partition keeps the remaining tasks in installation order and moves the ones named to
    // the back, where they are cut off before any release.
    auto stays = std::stable_partition(mEntries.begin(), mEntries.end(),
                                       [&](const Entry& each) { return !predicate(each.task); });
    std::move(stays, mEntries.end(), std::back_inserter(gone));
    mEntries.erase(stays, mEntries.end());
    Release(std::move(gone));
}

void IdleTasks::Clear() {
    Release(std::exchange(mEntries, {}));
}

bool IdleTasks::IsInstalled(const IIdleTask* task) const {
    return Find(task) != nullptr;
}

std::optional<uint64> IdleTasks::DueTime(const IIdleTask* task) const {
    const Entry* entry = Find(task);
    return entry ? std::optional<uint64>(entry->due) : std::nullopt;
}

std::vector<IIdleTask*> IdleTasks::Installed() const {
    std::vector<IIdleTask*> tasks;
    for (const Entry& each : mEntries)
        tasks.push_back(each.task);
    return tasks;
}

std::vector<IdleTaskRun> IdleTasks::RunDue(uint64 now, uint32 flags) {
    // These are serials rather than pointers, because pointers into mEntries may dangle once a Run
    // changes the vector.
    std::vector<uint64> due;
    for (const Entry& each : mEntries) {
        if (each.due <= now)
            due.push_back(each.serial);
    }
    std::vector<IdleTaskRun> runs;
    for (uint64 serial : due) {
        Entry* entry = FindSerial(serial);
        // A task removed earlier in this step is skipped; tasks installed during the step have
        // serials that are not in the list, so they wait for the next step.
        if (!entry)
            continue;
        // Held while it runs: the task may uninstall itself and so let go of the manager's hold.
        entry->task->AddRef();
        const InterfacePtr<IIdleTask> task(entry->task);
        const char* name = task->GetTaskName();
        IdleTaskRun run{name ? name : "", task->Run(flags), false};
        // Removed and installed again while it ran, it keeps the due time of its new installation.
        Entry* after = FindSerial(serial);
        // kIdleTaskNotNow leaves the due time at or before now, so the next step runs the task
        // again; otherwise now 1000 and answer 250 give due 1250.
        if (after && run.answer != kIdleTaskNotNow)
            after->due = now + run.answer;
        run.stillInstalled = IsInstalled(task.get());
        runs.push_back(std::move(run));
    }
    return runs;
}

IdleTasks::Entry* IdleTasks::Find(const IIdleTask* task) {
    auto found =
        std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& each) { return each.task == task; });
    return found != mEntries.end() ? &*found : nullptr;
}

const IdleTasks::Entry* IdleTasks::Find(const IIdleTask* task) const {
    return const_cast<IdleTasks*>(this)->Find(task);
}

IdleTasks::Entry* IdleTasks::FindSerial(uint64 serial) {
    auto found = std::find_if(mEntries.begin(), mEntries.end(),
                              [&](const Entry& each) { return each.serial == serial; });
    return found != mEntries.end() ? &*found : nullptr;
}

void IdleTasks::Release(std::vector<Entry> gone) {
    for (const Entry& each : gone)
        each.task->Release();
}

} // namespace host
