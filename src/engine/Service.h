#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/Object.h"

namespace engine {

// The readable name of a type ("Kestrune::SoundManager"), for the locator's messages.
std::string ServiceName(const std::type_info& type);
// Logs "Service missing: NAME is not registered" (an error).
void ReportMissingService(const std::type_info& type);

// Service Locator: the one place a service is installed and reached by its type. Each scene or the
// front end registers its services in one table; whoever needs one asks here. A service that is a
// scene object (a component, or an interface a component implements) is held weakly, so it reads
// null once destroyed, like engine::Ref. A service with a built-in default (the system clock, the
// in-memory preference stores) is read with FindOr, so its fallback is named where it is read.
template <class T>
class Service {
public:
    // Installs the service, replacing any; none uninstalls it.
    static void Register(T* service) {
        Slot& slot = TheSlot();
        slot.service = service;
        slot.cell.reset();
        slot.owned.reset();
        slot.reported = false;
        ++slot.registrations;
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* object = dynamic_cast<const Object*>(service)) slot.cell = object->LifeCell();
        }
    }
    // Installs a service the locator keeps alive with whoever else shares it (a clock the console
    // goes on driving); none uninstalls it.
    static void Register(std::shared_ptr<T> service) {
        Register(service.get());
        TheSlot().owned = std::move(service);
    }
    // Uninstalls the service only when it is the one installed (a replaced one leaving does not
    // take its successor with it).
    static void Unregister(const T* service) {
        if (service && Find() == service) Reset();
    }
    static void Reset() {
        const std::uint64_t registrations = TheSlot().registrations;
        TheSlot() = Slot{};
        TheSlot().registrations = registrations + 1;
    }
    // Counts the changes of the installed service, so whatever was built over the one in use can tell
    // it was swapped (an address alone may be reused).
    static std::uint64_t Changes() { return TheSlot().registrations; }

    // The installed service, or null, without a word: for callers to whom its absence is normal.
    static T* Find() {
        const Slot& slot = TheSlot();
        if (slot.cell && !*slot.cell) return nullptr;
        return slot.service;
    }
    // The installed service; a missing one is logged once, by name, until one is registered.
    static T* Get() {
        T* found = Find();
        if (!found) {
            Slot& slot = TheSlot();
            if (!slot.reported) ReportMissingService(typeid(T));
            slot.reported = true;
        }
        return found;
    }
    // The installed service, or the caller's fallback when none is: for services whose absence means
    // "use the default", never an error.
    static T& FindOr(T& fallback) {
        T* found = Find();
        return found ? *found : fallback;
    }
    static bool Is(const T* service) { return service && Find() == service; }

private:
    struct Slot {
        T* service = nullptr;
        std::shared_ptr<Object*> cell;  // set when the service is a scene object
        std::shared_ptr<T> owned;       // set when the locator shares ownership
        bool reported = false;
        std::uint64_t registrations = 0;
    };
    static Slot& TheSlot() {
        static Slot slot;
        return slot;
    }
};

}  // namespace engine
