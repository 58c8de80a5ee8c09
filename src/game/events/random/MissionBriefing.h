#pragma once

#include <string>

#include "engine/scene/Component.h"

class HeadShotCounter;
class TargetCounter;
class TimedEventThrower;
class TimedSpawner;

/// Composes a generated mission's texts from its kind's text keys, its counters and picks from text lists. Texts are
/// made on first request and kept, so a pause shows the same ones.
class MissionBriefing : public engine::Component {
public:
    static void Reflect(engine::Type<MissionBriefing>& type);

    /// The prefix of every key; the level's mission code unless one is set.
    std::string MissionCode();
    std::string GetBriefingShort();
    std::string GetBriefingFull();

    // Most kinds word these alike; a kind whose counter shows in them words its own.
    virtual std::string GetWinMessage() { return UpperText("Win"); }
    /// `index` counts the failures in a row before this one.
    virtual std::string GetLostTipMessage(int index) { return UsualLostTip(index); }
    virtual std::string GetLostMessage() { return Text("Lost"); }

protected:
    virtual std::string CreateBriefingShort() = 0;
    virtual std::string CreateBriefingFull() = 0;

    std::string Text(const std::string& suffix);
    std::string UpperText(const std::string& suffix);
    /// A seeded pick from a "|" list; the key is used as it is.
    static std::string Pick(const std::string& key);
    std::string PickOwn(const std::string& suffix) { return Pick(MissionCode() + suffix); }
    /// "LostTip" for the first two failures in a row, then "LostTip2".
    std::string UsualLostTip(int index);

    template <class... Args>
    std::string Format(const std::string& suffix, const Args&... args);

private:
    std::string _briefing;
    std::string _briefingShort;
    std::string _missionCode;
};

namespace RandomMission {

class AndroidRescue : public MissionBriefing {
protected:
    std::string CreateBriefingShort() override { return Text("Brief"); }
    std::string CreateBriefingFull() override { return Text("BriefFull"); }
};

class BarrelShootBriefing : public MissionBriefing {
public:
    static void Reflect(engine::Type<BarrelShootBriefing>& type);

    /// Drawn on first use.
    std::string SelectedTargetType();

protected:
    std::string CreateBriefingShort() override;
    std::string CreateBriefingFull() override;

private:
    int Seconds() const;

    engine::Ref<TimedEventThrower> _timer;
    std::string _selectedProp;
    std::string _selectedTargetType;
};

class BomberMenBriefing : public MissionBriefing {
public:
    static void Reflect(engine::Type<BomberMenBriefing>& type);

    std::string GetWinMessage() override;
    std::string GetLostTipMessage(int index) override;

protected:
    std::string CreateBriefingShort() override;
    std::string CreateBriefingFull() override;

private:
    engine::Ref<TimedSpawner> _timedSpawner;
};

class HeadShooterBriefing : public MissionBriefing {
public:
    static void Reflect(engine::Type<HeadShooterBriefing>& type);

    std::string GetLostTipMessage(int) override { return Text("LostTip"); }

protected:
    std::string CreateBriefingShort() override;
    std::string CreateBriefingFull() override;

private:
    engine::Ref<HeadShotCounter> _targetCounter;
    std::string _selectedTargetType;
};

class MultiKillBriefing : public MissionBriefing {
public:
    static void Reflect(engine::Type<MultiKillBriefing>& type);

    std::string GetWinMessage() override;
    std::string GetLostTipMessage(int index) override;

protected:
    std::string CreateBriefingShort() override;
    std::string CreateBriefingFull() override;

private:
    int Count() const;

    engine::Ref<TimedSpawner> _timedSpawner;
    std::string _selectedLocation;
    std::string _selectedTargetType;
};

/// The prison break and the shooting range word their counters alike.
class CountedBriefing : public MissionBriefing {
public:
    static void Reflect(engine::Type<CountedBriefing>& type);

protected:
    std::string CreateBriefingShort() override;
    std::string CreateBriefingFull() override;

private:
    engine::Ref<TargetCounter> _targetCounter;
};

class PrisonBreakBriefing : public CountedBriefing {};
class ShootingRangeBriefing : public CountedBriefing {};

class WantedBriefing : public MissionBriefing {
public:
    static void Reflect(engine::Type<WantedBriefing>& type);

    std::string GetLostMessage() override;

protected:
    std::string CreateBriefingShort() override;
    std::string CreateBriefingFull() override { return Text("BriefsFull"); }

private:
    std::string _selectedTargetType;
};

}  // namespace RandomMission
