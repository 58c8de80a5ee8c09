// The application object and all that lasts for the whole run. Any scene that calls App::Create gets it all.
local delivery = import 'delivery.libsonnet';
local wanted = import 'events/wanted.libsonnet';
local s = import 'scene.libsonnet';
local services = import 'services.libsonnet';

// These wake before the application loads the game.
local early = { '$order': -100 };

// One line for each manager. They wake in this order, after the game has been loaded into them.
local managers = [
  s.c('TestController') + early,
  s.c('UserAppraiseScoreManager', { _appVersion: 'IOS' } + (import 'offers/payer.libsonnet')) + early,
  delivery.quality,
  s.c('RemoteConfig'),
  s.c('AppDateTime'),
  (import 'arena/tables.libsonnet').managers,
  s.c('TimeDataManager'),
  s.c('UnlimitedEnergy', { mUnlimitedEnergyTime: 3600 }),
  s.c('Store', {
    _processingIndicator: 'Overlays/Restoring',
    _showMessageTime: 1.6,
    _fiveDollarSoftIAP: 'Items/Packs/Coins2',
    _sixDollarSoftIAP: 'Items/Packs/CoinsSix',
    _eightDollarSoftIAP: 'Items/Packs/CoinsEight',
    _fiveDollarHardIAP: 'Items/Packs/Diamonds2',
    _sixDollarHardIAP: 'Items/Packs/DiamondsSix',
    _eightDollarHardIAP: 'Items/Packs/DiamondsEight',
  }),
  s.c('Iap'),
  s.c('SniperCertificatePack', { _dailyRewardDatas: [{ itemId: 'Diamond', count: 30 }, { itemId: 'Coin', count: 600 }] }),
  s.c('BeShowCostConfirm'),
  s.c('RemoteOffer'),
  s.c('RewardBoostInteractor', { _bonusMultiplier: 0.25 }),

  (import 'mission/kill-cams.libsonnet').list,
  s.c('Parental', { _levels: [
    { _normalHit: 'Effect/BloodHit', _killCamHit: 'Effect/BloodKillCam', _wallFX: 'Effect/BloodWall', _groundFX: 'Effect/BloodPool' },
  ] }),
  s.c('HeadshotRewardBoost', { _headshotsGoal: 10, _durationMinutes: 30 }),
  s.c('FinishLevelRewardVideoInteractor'),

  s.c('ADControl', { watchVideoConfigs: import 'offers/videos.libsonnet' }),
  s.c('PushControl'),
  s.c('ShowGiftsBox'),
  s.c('Offers'),
  s.c('StartupBannerControl'),
  // The launcher goes on sale once the fifteenth mission of the first city is won, at a discount after that first win.
  s.c('RPG7AvailabilityChecker', { _the500Level: '@Regions/City2#Avelin_Normal_14', _rpg7Weapon: '@Items/Weapons/Wyvern', _levelWonDiscount: 0.3 }),

  // Six days of currency and a week-end rifle; later weeks pay more, and the third repeats.
  s.c('DailyBonus', {
    local day(type, value) = { _prizeType: type, _value: value },
    _bonuses: [
      { _bonusSequence: [day('Soft', 100), day('Soft', 150), day('Hard', 5), day('Soft', 250), day('Soft', 300), day('Hard', 10)] },
      { _bonusSequence: [day('Soft', 200), day('Soft', 250), day('Hard', 10), day('Soft', 400), day('Soft', 500), day('Hard', 15)] },
      { _bonusSequence: [day('Soft', 300), day('Soft', 400), day('Hard', 15), day('Soft', 600), day('Soft', 700), day('Hard', 20)] },
    ],
    _weaponSequence: ['Items/Weapons/Heron', 'Items/Weapons/Tusker', 'Items/Weapons/Krait'],
    _lastBonus: day('Hard', 40),
  }),
  s.c('DailyMission'),
  // Boosted rewards for an hour from six in the evening, while the application switches the window on.
  s.c('DailyRewardBoostInterval', { _starting24Hour: 18, _durationMinutes: 60 }),
  // A powerup (or coins) for a player who keeps failing, or the coins missing for the next upgrade, an hour after the
  // comeback reminder is planned; a few of each in a player's life.
  s.c('Gifts', {
    _maxFreePowerupsGifts: 3,
    _maxFreeCurrencyGifts: 2,
    _freeSoftCurrencyToReceive: 400,
    _minutesToReceiveGifts: 60,
    _softCurrencyData: 'Items/Coin',
  }),
  s.c('HelpsToReachSecondCity', { _coinsPrizeAmount: 1500 }),
  // Thirty wins of a sub-event's level give its prize.
  s.c('TimeLimitedEventInteractor', { missionsCount: 30, _events: ['@Events/4thOfJuly2016', '@Events/Christmas'] }),
  s.c('TournamentManager', {
    _energyItem: 'Items/TournamentEnergy',
    _client: 'Tournament',
    _tournamentLevelTimeDuration: 120,
    local row(name, target, perKill, wind, interval, distance) = {
      _difficultyName: name,
      _difficultyNameKey: 'TournamentDifficulty' + name,
      _levelTargetScore: target,
      _scorePerKill: perKill,
      _minWindVariation: wind[0],
      _maxWindVariation: wind[1],
      _SpawnInterval: interval,
      _distanceFactor: distance,
    },
    _difficultyDatas: [row('Easy', 600, 100, [0, 2], 4, 1), row('Normal', 1200, 150, [1, 4], 3, 2), row('Hard', 2400, 200, [2, 6], 2, 3)],
  }),
  s.c('Wanted.WantedControl', { _cards: [wanted.card], _prizeWeapon: wanted.prize }),
  s.c('WantedPinTutorialInteractor'),

  s.c('CloudSave'),
  s.c('CloudSaveReminderScheduler'),
  s.c('CrossPromo'),
  s.c('Notifications', services.notifications),
  s.c('PushTokenClient'),
  s.c('Social.AchievementManager', services.achievements),
  s.c('TurnOnNotificationsOfferInteractor'),
];

// Lasting things that need an object of their own.
local children = [
  s.instance('SDK/Publisher'),
  // No tournament server is spoken to: the manager holds the local stand-in, beside the web client's settings.
  s.object('Tournament', {}, [s.c('MockTournamentClient')], [
    s.object('Server', {}, [s.c('TournamentClient', {
      _urlStaging: 'https://staging.tournaments.kelvora.invalid/',
      _urlProduction: 'https://tournaments.kelvora.invalid/',
      _version: '1',
    })]),
  ]),
  delivery.audioManager,
  import 'app-overlays.libsonnet',
];

local app = s.c('App', {
  _mainSceneName: 'Main',
  _menusSceneName: 'MenusUI',
  _menusSceneName1: 'MenusChange',
  _screenOverlay: 'Overlays/Overlay',
  _loading: 'Overlays/Start',
  _loadingIndicator: 'Overlays/Loading',
  _loadingLevelUI: 'Overlays/LoadingLevel',
  _payWait: 'Overlays/PayWait',
  _pausedMinutesThreshold: 15,
  _startMissionAudio: { _clip: 'Audio/任务开始' },
  _localizationLanguages: ['English', 'Chinese'],
  _headIcons: import 'menus/heads.libsonnet',
  _userProfileData: import 'campaign/profile.libsonnet',

  _usePowerups: true,
  _mostWantedEnabled: true,
  _monthlyCardsEnabled: true,
  _dynamicDifficulty: true,
});

s.object('App', components=[app, managers], children=children)
