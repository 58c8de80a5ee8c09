#pragma once

/// The player's settings, the reminder switches and the one-time flags, reached through `App`.
class AppSettings {
public:
    // Kept in the save's custom preferences. The three setters save the game.
    static bool AudioEnabled() { return OwnSettings().GetAudioEnabled(); }
    static void SetAudioEnabled(bool enabled);
    static bool MusicEnabled() { return OwnSettings().GetMusicEnabled(); }
    static void SetMusicEnabled(bool enabled);
    static bool InvertYAxis() { return OwnSettings().GetInvertYAxis(); }
    static void SetInvertYAxis(bool inverted);
    /// Kept in the preferences, and off whenever the publisher's layer does not allow it.
    static bool KillEffectEnabled();
    static void SetKillEffectEnabled(bool enabled);
    /// Sound is paused while it is off or muted.
    static void UpdateAudioListener() { OwnSettings().UpdateAudioEnabled(); }
    void UpdateAudioEnabled() const;
    // What the properties above read, on the object itself. C++ has no instance setter beside a static one of the
    // same name: the static setters are both.
    bool GetAudioEnabled() const { return _audioEnabled; }
    bool GetMusicEnabled() const { return _musicEnabled; }
    bool GetInvertYAxis() const { return _invertedYaxis; }

    static bool NotifyNewVersion() { return OwnSettings()._notifyNewVersion; }
    static void SetNotifyNewVersion(bool value) { OwnSettings()._notifyNewVersion = value; }
    static bool NotifyEnergyRecharged() { return OwnSettings()._notifyEnergyRecharge; }
    static void SetNotifyEnergyRecharged(bool value) { OwnSettings()._notifyEnergyRecharge = value; }
    static bool NotifyStoreDeliver() { return OwnSettings()._notifyStoreDeliver; }
    static void SetNotifyStoreDeliver(bool value) { OwnSettings()._notifyStoreDeliver = value; }
    static bool NotifyDailyBonus() { return OwnSettings()._notifyDailyBonus; }
    static void SetNotifyDailyBonus(bool value) { OwnSettings()._notifyDailyBonus = value; }
    static bool GetNotifyDailyBonus() { return NotifyDailyBonus(); }

    // Flags in the preferences. The two daily ones are cleared on each new day.
    static bool IsGameing();
    static void SetIsGameing(bool value);
    static bool HasMapPVPTutorials();
    static void SetHasMapPVPTutorials(bool value);
    static bool BeTutorialHelpDisdance();
    static void SetBeTutorialHelpDisdance(bool value);
    static bool BeTutorialHelpWind();
    static void SetBeTutorialHelpWind(bool value);
    static bool BeTutorialRepetitionMissionWeapon();
    static void SetBeTutorialRepetitionMissionWeapon(bool value);
    static bool HasDailyDiamondPackage();
    static void SetHasDailyDiamondPackage(bool value);
    static bool HasDailyCoinPackage();
    static void SetHasDailyCoinPackage(bool value);

protected:
    /// Reads the three saved settings and applies them.
    void LoadSettings();
    static void UpdateMusicEnabled();
    static void TimeUpdateByDaily();

    bool _audioEnabled = true;
    bool _musicEnabled = true;
    bool _invertedYaxis = false;
    bool _notifyNewVersion = true;
    bool _notifyEnergyRecharge = true;
    bool _notifyStoreDeliver = true;
    bool _notifyDailyBonus = true;
    /// The last kill-effect setting read or written.
    bool _killEffectEnable = true;

private:
    /// Those of the application object, which must exist.
    static AppSettings& OwnSettings();
};
