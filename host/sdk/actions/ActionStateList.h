#pragma once

#include "sdk/base/IDSpaces.h"
#include "sdk/text/PMString.h"

#include <vector>

// The states the host's menu entries show: 0 disabled, 1 enabled.
inline constexpr int16 kActionDisabled = 0;
inline constexpr int16 kActionEnabled = 1;

// The entries of a menu that the host is about to show, each with its action, state and name, handed to
// the action component that owns their actions. An index out of the list throws std::out_of_range.
class ActionStateList {
public:
    void Add(ActionID action, int16 state, const PMString& name) {
        mEntries.push_back({action, state, name});
    }

    int32 Length() const { return static_cast<int32>(mEntries.size()); }
    ActionID GetNthAction(int32 n) const { return Entry(n).action; }
    int16 GetNthActionState(int32 n) const { return Entry(n).state; }
    void SetNthActionState(int32 n, int16 state) { Entry(n).state = state; }
    const PMString& GetNthActionName(int32 n) const { return Entry(n).name; }
    void SetNthActionName(int32 n, const PMString& name) { Entry(n).name = name; }

private:
    struct State {
        ActionID action;
        int16 state;
        PMString name;
    };

    State& Entry(int32 n) { return mEntries.at(static_cast<std::size_t>(n)); }
    const State& Entry(int32 n) const { return mEntries.at(static_cast<std::size_t>(n)); }

    std::vector<State> mEntries;
};
