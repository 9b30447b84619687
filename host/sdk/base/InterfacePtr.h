#pragma once

#include "sdk/base/IPMUnknown.h"

#include <utility>

// Owns one reference to an interface and releases it at the end of the scope, on every path.
template <class T> class InterfacePtr {
public:
    InterfacePtr() = default;

    // Adopts a pointer that already carries a reference (the result of a Query... call).
    explicit InterfacePtr(T* adopted) : mP(adopted) {}

    // Queries the object for T under T's default interface ID or the given one.
    explicit InterfacePtr(const IPMUnknown* object, PMIID iid = T::kDefaultIID)
        : mP(object ? static_cast<T*>(object->QueryInterface(iid)) : nullptr) {}

    InterfacePtr(const InterfacePtr& other) : mP(other.mP) {
        if (mP)
            mP->AddRef();
    }
    InterfacePtr(InterfacePtr&& other) noexcept : mP(std::exchange(other.mP, nullptr)) {}
    InterfacePtr& operator=(InterfacePtr other) noexcept {
        std::swap(mP, other.mP);
        return *this;
    }
    ~InterfacePtr() { reset(); }

    T* get() const { return mP; }
    T* operator->() const { return mP; }
    T& operator*() const { return *mP; }
    explicit operator bool() const { return mP != nullptr; }

    // Hands the reference to the caller.
    T* forget() { return std::exchange(mP, nullptr); }

    void reset(T* adopted = nullptr) {
        if (mP)
            mP->Release();
        mP = adopted;
    }

private:
    T* mP = nullptr;
};
