#pragma once

#include "framework/failure/SCFailInfo.h"

#include <gtest/gtest.h>

// The failure the call throws; fails the test when it throws none.
template <typename Call> SCFailInfo CatchFailure(Call&& iCall) {
    try {
        iCall();
    } catch (const SCFailInfo& failure) {
        return failure;
    }
    ADD_FAILURE() << "no SCFailInfo was thrown";
    return SCFailInfo(kSuccess, nullptr, nullptr);
}
