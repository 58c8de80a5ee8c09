#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

/// The domestic Android edition's one period of free missions, and one of free arena matches, for each installation.
/// It goes by the device's clock and lives in the preferences.
class UnlimitedEnergy : public engine::Component {
public:
    static void Reflect(engine::Type<UnlimitedEnergy>& type);

    static engine::Ref<UnlimitedEnergy> Instance() { return _instance; }

    /// The period may be offered.
    bool CheckCanUnlimitedEnergy() const;
    bool CheckCanUnlimitedPVPEnergy() const;
    /// The period runs.
    bool CheckInUnlimitedEnergy() const { return _missions.IsRunning(); }
    bool CheckInUnlimitedPVPEnergy() const { return _arena.IsRunning(); }
    /// Fills that kind of energy and starts its period.
    void SetUnlimitedEnergy(bool bePVP);

    /// Seconds left; meaningful only while the period runs.
    int UnlimitEnergyLastTime() const { return _missions.SecondsLeft(mUnlimitedEnergyTime); }
    int UnlimitPVPEnergyLastTime() const { return _arena.SecondsLeft(mUnlimitedEnergyTime); }
    bool BeHasUseUnlimitedEnergy() const { return _missions.HasStarted(); }
    void SetBeHasUseUnlimitedEnergy(bool started) { _missions.SetStarted(started); }
    bool BeHasUseUnlimitedPVPEnergy() const { return _arena.HasStarted(); }
    void SetBeHasUseUnlimitedPVPEnergy(bool started) { _arena.SetStarted(started); }
    /// These two read the preferences.
    bool BeEndUseUnlimitedEnergy() const { return _missions.StoredEnded(); }
    void SetBeEndUseUnlimitedEnergy(bool ended) { _missions.SetEnded(ended); }
    bool BeEndUseUnlimitedPVPEnergy() const { return _arena.StoredEnded(); }
    void SetBeEndUseUnlimitedPVPEnergy(bool ended) { _arena.SetEnded(ended); }

protected:
    void OnWake() override;
    void OnFrame() override { EndUsedUpPeriods(); }

private:
    /// Goes from never started through running to ended, and never back.
    class Period {
    public:
        explicit Period(std::string kind) : _kind(std::move(kind)) {}

        void Restore();
        void Start();
        void EndIfUsedUp(int lengthSeconds);
        bool HasStarted() const { return _started; }
        void SetStarted(bool started);
        bool StoredEnded() const;
        void SetEnded(bool ended);
        bool IsRunning() const { return _started && !_ended; }
        int SecondsLeft(int lengthSeconds) const;

    private:
        std::string StartedKey() const { return "BeHasUseUnlimited" + _kind; }
        std::string EndedKey() const { return "BeEndUseUnlimited" + _kind; }
        std::string StartTimeKey() const { return "SaveUnlimited" + _kind + "StartTime"; }

        std::string _kind;
        bool _started = false;
        bool _ended = false;
        engine::DateTime _startTime;
    };

    void EndUsedUpPeriods();

    static inline engine::Ref<UnlimitedEnergy> _instance;

    int mUnlimitedEnergyTime = 0;
    Period _missions{"Energy"};
    Period _arena{"PVPEnergy"};
};
