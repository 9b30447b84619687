#pragma once

#include "sdk/widgets/IEvent.h"

namespace host {

// The modifier keys held during an event.
enum class ModifierKeys { kNone, kToggle, kExtend, kToggleAndExtend };

// An event as the host makes one for a handler. What a kind of event does not carry is empty: a mouse event
// has no key, a key event no point, only a wheel event has wheel amounts.
class HostEvent final : public IEvent {
public:
    static HostEvent Mouse(EventType type, const PMPoint& screenPoint,
                           ModifierKeys modifiers = ModifierKeys::kNone) {
        return HostEvent(type, screenPoint, kVirtualNullKey, PMPoint(), modifiers);
    }
    static HostEvent Key(VirtualKey key, ModifierKeys modifiers = ModifierKeys::kNone) {
        return HostEvent(kKeyDown, PMPoint(), key, PMPoint(), modifiers);
    }
    static HostEvent Wheel(const PMPoint& screenPoint, const PMPoint& amounts,
                           ModifierKeys modifiers = ModifierKeys::kNone) {
        return HostEvent(kMouseWheel, screenPoint, kVirtualNullKey, amounts, modifiers);
    }

    EventType GetType() const override { return mType; }
    PMPoint GetScreenPoint() const override { return mScreenPoint; }
    VirtualKey GetVirtualKey() const override { return mKey; }
    PMPoint GetWheelAmounts(bool16) const override { return mWheelAmounts; }
    bool16 ToggleModifierPressed() const override {
        return mModifiers == ModifierKeys::kToggle || mModifiers == ModifierKeys::kToggleAndExtend;
    }
    bool16 ExtendModifierPressed() const override {
        return mModifiers == ModifierKeys::kExtend || mModifiers == ModifierKeys::kToggleAndExtend;
    }
    uint32 GetEventState() const override { return mState; }
    void SetEventState(uint32 state) override { mState = state; }

private:
    HostEvent(EventType type, const PMPoint& screenPoint, VirtualKey key, const PMPoint& wheelAmounts,
              ModifierKeys modifiers)
        : mType(type), mScreenPoint(screenPoint), mKey(key), mWheelAmounts(wheelAmounts),
          mModifiers(modifiers) {}

    EventType mType;
    PMPoint mScreenPoint;
    VirtualKey mKey;
    PMPoint mWheelAmounts;
    ModifierKeys mModifiers;
    uint32 mState = 0;
};

} // namespace host
