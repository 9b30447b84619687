#pragma once

#include "sdk/objectmodel/ImplementationFactory.h"

#include <array>
#include <type_traits>

// An interface that an implementation serves under an ID that the boss class chooses instead of the
// interface's own, such as an observer living under an ID of its own (IObserver as 0x81C28).
template <class Interface, uint32 kIID> struct ServedAs {
    using Type = Interface;
    static constexpr PMIID kID{kIID};
};

namespace served_detail {

template <class Face> struct ServedFace {
    using Type = Face;
    static constexpr PMIID kID = Face::kDefaultIID;
};

template <class Interface, uint32 kIID>
struct ServedFace<ServedAs<Interface, kIID>> : ServedAs<Interface, kIID> {};

} // namespace served_detail

// The interface IDs of a factory record, for Implementation serving each of Faces (an interface, served
// under its own ID, or a ServedAs). A boss hands out the created object as whatever interface it is asked
// for, so the record may name only interfaces that the implementation derives from: this does not
// compile otherwise. The IDs are static data, as the record's functions are.
template <class Implementation, class... Faces> struct ServedIIDs {
    static_assert(sizeof...(Faces) > 0, "an implementation serves at least one interface");
    static_assert((std::is_base_of_v<typename served_detail::ServedFace<Faces>::Type, Implementation> && ...),
                  "an implementation serves only interfaces it derives from");
    static_assert(((served_detail::ServedFace<Faces>::kID != IID_IUNKNOWN) && ...),
                  "306 answers the boss itself: no implementation serves it");

    static constexpr std::array<PMIID, sizeof...(Faces)> kIIDs{served_detail::ServedFace<Faces>::kID...};

    static constexpr ServedInterfaces Get() { return ServedInterfaces(kIIDs); }
};
