#include "world/IPlayerRoomProperties.h"

#include "engine/Log.h"
#include "engine/Service.h"

namespace Kestrune {

namespace {

class NullPlayerRoomProperties final : public IPlayerRoomProperties {
public:
    void SetCurrentWolf(CharacterEntity&) override { Report(); }
    int GetWolfEvolution(const platform::RoomClient&, int) const override {
        Report();
        return 0;
    }
    Personality GetWolfPersonality(const platform::RoomClient&, int) const override {
        Report();
        return Personality::Beta;
    }

private:
    void Report() const {
        if (reported_) return;
        reported_ = true;
        engine::Log::Warning("No player room properties are registered; the wolf's looks are not shared");
    }
    // Mutable because the const reads report too.
    mutable bool reported_ = false;
};

}  // namespace

IPlayerRoomProperties& IPlayerRoomProperties::Find() {
    if (IPlayerRoomProperties* found = engine::Service<IPlayerRoomProperties>::Find()) return *found;
    // One static instance serves all callers, so its reported flag outlives each call and the
    // warning is not repeated.
    static NullPlayerRoomProperties none;
    return none;
}

}  // namespace Kestrune
