#pragma once

#include "framework/failure/SCFailInfo.h"

// A failure whose detail is a message. Its code is the pending failure code.
class SCMsgFI : public SCFailInfo {
public:
    explicit SCMsgFI(const PMString& iDetail);
};
