// The login bonus week: a card a day, the week-end rifle last, and the button that collects today's prize.
local menus = import 'menus/menus.libsonnet';
local showcase = import 'menus/weapon-showcase.libsonnet';
local ui = import 'ui.libsonnet';

local days = 7;
local CardSize = [132, 220];
local WeekEndSize = [220, 220];

// The three backgrounds lie under the prize, so that the shown prize moves onto the one for the day's state.
local background(name, look) = ui.card(name, CardSize, look=look).fill().hidden();
local backgrounds = [background('CollectedBG', ''), background('CollectBG', 'Gold'), background('NextBG', '')];
local mark(name, caption, look, color) = ui.label(name, caption, look).tint(color).wide(8).bottom(8).hidden();

local prize(weekEnd) = ui.group('Prize', [
  ui.group('Soft', [
    ui.picture('Icon', 'Interface/Items/Coin', [80, 80]).at(0, 6),
    ui.label('Amount', '', 'number').wide(8).at(0, -50),
  ]).hidden(),
  ui.group('Hard', [
    ui.picture('Icon', 'Interface/Items/Diamond', [80, 80]).at(0, 6),
    ui.label('Amount', '', 'number').wide(8).at(0, -50),
  ]).hidden(),
  ui.group('Weapon', (if weekEnd then [showcase.still('DailyBonusRifle', [200, 96]).at(0, 8)] else []) + [
    ui.label('Name', '', 'strong').font(20).wide(8).at(0, -50),
  ]).hidden(),
]);

local card(k) =
  local weekEnd = k == days - 1;
  local path = 'Week/Day%d' % (k + 1);
  ui.box('Day%d' % (k + 1), if weekEnd then WeekEndSize else CardSize, backgrounds + [
    ui.label('Day', '', 'heading').font(22).wide(8).top(8),
    prize(weekEnd),
    mark('Collected', 'DailyBonusCollected', 'body', ui.color.good),
    mark('Collect', 'DailyBonusToday', 'strong', ui.color.accent),
    mark('Next', 'DailyBonusLater', 'body', ui.color.dim),
  ]).with(ui.c('Menu.DailyBonusCard', {
    _dayLabel: './Day',
    _softPrize: './Prize/Soft',
    _hardPrize: './Prize/Hard',
    _weaponPrize: './Prize/Weapon',
    _softAmountLabel: './Prize/Soft/Amount',
    _hardAmountLabel: './Prize/Hard/Amount',
    _weaponNameLabel: './Prize/Weapon/Name',
    _collect: './Collect',
    _collected: './Collected',
    _next: './Next',
    _weaponView: if weekEnd then './Prize/Weapon/DailyBonusRifle' else null,
    _showContext: './Prize',
    _collectedBG: './CollectedBG',
    _collectBG: './CollectBG',
    _nextBG: './NextBG',
  }));

local xOf(k) = -480 + 142 * k + (if k == days - 1 then 44 else 0);

{
  popups: [ui.popup('DailyBonus', ui.c('Menu.DailyBonusPopup', {
    _dailyBonusCards: ['Week/Day%d' % (k + 1) for k in std.range(0, days - 1)],
    _btnCollect: 'Buttons/Row/Collect',
    _buyWeaponThanks: 'Popups/WeaponThanks',
    _getReward: 'Popups/Reward',
  }), 'DailyBonusTitle', [1100, 510], [
    ui.label('Hint', 'DailyBonusHint', 'body', [1000, 40]).top(4),
    ui.group('Week', [card(k).at(xOf(k), -14) for k in std.range(0, days - 1)]),
    ui.buttonRow([ui.button('Collect', 'DailyBonusCollect', ui.call('Popups/DailyBonus', 'OnCollect')).key('Return')]),
  ]) + menus.stacked(menus.level.thanks)],
}
