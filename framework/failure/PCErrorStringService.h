#pragma once

#include "framework/frame/PlainImplementation.h"
#include "sdk/errors/IErrorStringService.h"

// The module's error-string service: claims the module's own failures and error codes and gives their texts.
class PCErrorStringService : public PlainImplementation<IErrorStringService> {
public:
    // The plug-in's error-string resource table.
    static constexpr uint32 kErrorStringTableID = 34200;

    explicit PCErrorStringService(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}

    // Own failure data is claimed by its plug-in ID alone; any other error by the code: the sixteen codes
    // from the silent abort on and the plug-in's own 0x81C20 to 0x81C7F.
    bool16 IsOwnError(ErrorCode iCode, IPMUnknown* iErrorInfoP) const override;
    // Own failure data gives the failure's composed text, the silent abort the script notice while a script
    // runs, any other code the plug-in's error-string table; names filled in, quotes straightened for
    // language group 4.
    PMString GetErrorString(ErrorCode iCode, IPMUnknown* iErrorInfoP) const override;
    PMString ReservedText() const override { return PMString(); }
    bool16 ReservedFlag() const override { return kFalse; }
};
