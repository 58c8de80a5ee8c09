// The settings of the application's services.
local keys(prefix, count) = [prefix + number for number in std.range(1, count)];

local achievements = {
  Get20headshots: 'steady_hand',
  Get50headshots: 'marksman',
  Get100headshots: 'deadeye',
  GetDoubleKill: 'two_for_one',
  GetTripleKill: 'three_in_a_row',
  CompleteCity1: 'first_city',
  CompleteCity2: 'second_city',
  CompleteCity3: 'third_city',
  BuySecondSniper: 'second_rifle',
  BuyAnAssaultRifle: 'full_auto',
  BuyAShotgun: 'close_quarters',
  BuyAPistol: 'sidearm',
  FullUpgradeAWeapon: 'gunsmith',
  GetAllWeapons: 'collector',
};

{
  notifications: {
    _comeBackMessages: keys('ComeBackReminder', 3),
    _energyRechargedMessages: keys('EnergyReminder', 2),
    _storeDeliveredMessages: keys('DeliveryReminder', 2),
    _pushTokenClient: '.',
  },
  achievements: {
    _firstWeapon: (import 'campaign/profile.libsonnet')._firstWeapon,
    _achievements: [
      { _achievementType: type, _IdGameCenter: 'kelvora.' + achievements[type], _IdGooglePlay: achievements[type] }
      for type in std.objectFields(achievements)
    ],
  },
}
