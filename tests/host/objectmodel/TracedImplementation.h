#pragma once

#include "runtime/objectmodel/HostImplementationRecord.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/objectmodel/HostImplementation.h"

#include <cstdio>
#include <string>
#include <vector>

// A test interface and implementations that note their construction ("+N") and destruction ("-N") in
// one trace, N being the implementation ID in hex.
class ITraced : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x9000};

    virtual uint32 ImplementationNumber() const = 0;
};

inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

template <uint32 kNumber> class Traced : public HostImplementation<ITraced> {
public:
    explicit Traced(IPMUnknown* boss) : HostImplementation(boss) { Trace().push_back("+" + Name()); }
    ~Traced() override { Trace().push_back("-" + Name()); }

    uint32 ImplementationNumber() const override { return kNumber; }

private:
    static std::string Name() {
        char text[16];
        std::snprintf(text, sizeof text, "%X", kNumber);
        return text;
    }
};

// Interface IDs for the test classes, under each of which a traced implementation serves.
inline constexpr PMIID kFirstIID{0x9001};
inline constexpr PMIID kSecondIID{0x9002};
inline constexpr PMIID kThirdIID{0x9003};

template <uint32 kNumber> host::FactoryRecord TracedRecord(PluginID plugin = host::kHostPluginID) {
    host::FactoryRecord record =
        host::HostImplementationRecord<Traced<kNumber>, ServedAs<ITraced, kFirstIID.Get()>,
                                       ServedAs<ITraced, kSecondIID.Get()>,
                                       ServedAs<ITraced, kThirdIID.Get()>>(ImplementationID{kNumber});
    record.plugin = plugin;
    return record;
}

// The implementation number behind an interface of a boss, or 0 when the boss lacks it.
inline uint32 NumberBehind(const IPMUnknown* boss, PMIID iid) {
    InterfacePtr<ITraced> traced(boss, iid);
    return traced ? traced->ImplementationNumber() : 0;
}
