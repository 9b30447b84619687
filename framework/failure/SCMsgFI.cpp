/*
 * Attaches the given message text as the failure's detail.
 */
#include "framework/failure/SCMsgFI.h"

SCMsgFI::SCMsgFI(const PMString& iDetail) {
    AttachDetail(iDetail);
}
