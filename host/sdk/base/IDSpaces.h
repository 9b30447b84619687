#pragma once

#include "sdk/base/PMTypes.h"

#include <compare>
#include <functional>

// The host keeps several ID spaces that share numbers (0x81C20 is at once an interface, a protocol and an
// implementation of the same plug-in). Each space is its own type so that passing an ID of one space where
// another is expected does not compile.
template <typename Space> class TypedID {
public:
    constexpr TypedID() = default;
    constexpr explicit TypedID(uint32 value) : mValue(value) {}
    constexpr uint32 Get() const { return mValue; }
    constexpr auto operator<=>(const TypedID&) const = default;

private:
    uint32 mValue = 0;
};

struct InterfaceSpace;
struct ClassSpace;
struct ImplementationSpace;
struct PluginSpace;
struct WidgetSpace;
struct ActionSpace;
struct ProtocolSpace;
struct ChangeSpace;

using PMIID = TypedID<InterfaceSpace>;
using ClassID = TypedID<ClassSpace>;
using ImplementationID = TypedID<ImplementationSpace>;
using PluginID = TypedID<PluginSpace>;
using WidgetID = TypedID<WidgetSpace>;
using ActionID = TypedID<ActionSpace>;
using ProtocolID = TypedID<ProtocolSpace>;
using ChangeID = TypedID<ChangeSpace>;

template <typename Space> struct std::hash<TypedID<Space>> {
    std::size_t operator()(TypedID<Space> id) const noexcept { return std::hash<uint32>{}(id.Get()); }
};
