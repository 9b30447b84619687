#pragma once

#include "runtime/idle/IdleStep.h"

#include <functional>
#include <optional>
#include <vector>

class IIdleTask;

namespace host {

// The session's installed idle tasks with the host time at which each is due. The Host owns them, so they
// stay installed when the session's bosses are rebuilt. Each installed task is held with one reference.
class IdleTasks {
public:
    IdleTasks() = default;
    IdleTasks(const IdleTasks&) = delete;
    IdleTasks& operator=(const IdleTasks&) = delete;
    ~IdleTasks();

    // Due at now + firstDelay. A task installed already keeps its hold and gets the new due time.
    void Add(IIdleTask* task, uint32 firstDelay, uint64 now);
    // Drops the task and its hold; a task that is not installed changes nothing.
    void Remove(const IIdleTask* task);
    // Drops every task the predicate names (the tasks of a plug-in whose module goes).
    void RemoveIf(const std::function<bool(const IIdleTask*)>& predicate);
    void Clear();

    bool IsInstalled(const IIdleTask* task) const;
    // Null when the task is not installed.
    std::optional<uint64> DueTime(const IIdleTask* task) const;
    std::size_t Count() const { return mEntries.size(); }
    // The installed tasks in the order they were installed (no reference added).
    std::vector<IIdleTask*> Installed() const;

    // Runs every task due at now, in the order they were installed, with the step's flags. A task asks
    // for its next run by its answer (now + answer); kIdleTaskNotNow leaves it due, so the next step asks
    // it again. Tasks installed during the step wait for the next one; a task removed before its turn is
    // not run.
    std::vector<IdleTaskRun> RunDue(uint64 now, uint32 flags);

private:
    struct Entry {
        IIdleTask* task; // one reference
        uint64 due;
        uint64 serial; // a new one per installation, so a task removed and added again is told apart
    };

    Entry* Find(const IIdleTask* task);
    const Entry* Find(const IIdleTask* task) const;
    Entry* FindSerial(uint64 serial);
    // Takes the entries out first, then releases them: a task's boss may go and call back.
    void Release(std::vector<Entry> gone);

    std::vector<Entry> mEntries;
    uint64 mNextSerial = 1;
};

} // namespace host
