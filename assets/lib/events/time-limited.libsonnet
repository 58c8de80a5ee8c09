// The time-limited event's screen: its picture and brief with the player's progress and the start button on the left,
// and on the right either the prize on the weapon stand or a table of its weekly stages.
local delivery = import 'delivery.libsonnet';
local menus = import 'menus/menus.libsonnet';
local s = import 'scene.libsonnet';
local ui = import 'ui.libsonnet';

local Cells = 3;
local CellSize = [560, 132];

local cell(k) = ui.card('Stage%d' % (k + 1), CellSize, [
  ui.inset('Thumb', [170, 104], [
    ui.glow(150, ui.color.accent, 'Flare').hidden(),
    ui.picture('Picture', null, [160, 84]),
    delivery.weaponDownload().sized(160, 84),
  ]).left(14),
  ui.label('Name', '', 'heading', [340, 36]).font(24).alignLeft().set({ maxLines: 1 }).topLeft(200, 12),
  ui.label('Date', '', 'small', [340, 26]).alignLeft().tint(ui.color.soft).topLeft(200, 50),
  // It ends short of the button, so that a longer countdown shrinks rather than runs under it.
  ui.label('TimeLeft', '', 'strong', [210, 30]).alignLeft().tint(ui.color.accent).bottomLeft(200, 14),
  ui.tag('Won', 'TimeLimitedEventWon', ui.color.good, [150, 30]).bottomLeft(200, 14).hidden(),
  ui.tag('Missed', 'TimeLimitedEventMissed', ui.color.bad, [130, 30]).bottomLeft(200, 14).hidden(),
  ui.button('Details', 'TimeLimitedEventMoreInfo', ui.call('..', 'OnPressedMoreInfo'), 'secondary', [130, 46]).bottomRight(14, 12),
]).with(ui.c('TimeLimitedSubEventCell', {
  _labelDate: './Date',
  _labelWeaponName: './Name',
  _labelTimeLeft: './TimeLeft',
  _objectCompleted: './Won',
  _objectFailed: './Missed',
  _textureWeapon: './Thumb/Picture',
  _flare: './Thumb/Flare',
  _downloadStatus: './Thumb/Download',
}));

local mission = ui.panel('Mission', [560, 560], [
  ui.inset('Frame', [528, 200], ui.picture('Picture', null, [520, 192]).set({ keepAspect: false })).top(16),
  ui.label('Brief', '', 'body', [512, 110]).font(19).alignLeft().alignTop().top(228),
  ui.box('Progress', [512, 40], [
    ui.label('Caption', 'TimeLimitedEventProgress', 'caption', [150, 30]).alignLeft().left(0),
    ui.label('Count', '', 'number', [160, 36]).font(30).tint(ui.color.accent).alignLeft().left(150),
  ]).top(346),
  ui.box('Clock', [512, 40], [
    ui.iconLabel('Caption', 'IconClock', 'TimeLimitedEventTimeLeft', [200, 30], 'caption', ui.color.soft).left(0),
    ui.label('Left', '', 'strong', [300, 32]).alignRight().right(0),
  ]).top(390),
  ui.box('Requirement', [512, 36], [
    ui.icon('Met', 'IconCheck', 28, ui.color.good).left(0),
    ui.icon('NotMet', 'PinLocked', 28).left(0),
    ui.label('Text', '', 'body', [460, 30]).alignLeft().left(40),
  ]).top(434),
  ui.button('Play', 'TimeLimitedEventPlay', ui.call('Windows/TimeLimitedEvent', 'OnStartMissionPressed'), size=[300, 72], icon='IconPlay')
  .bottom(16).key('Return'),
]);

local single = ui.group('Single', [
  ui.box('Prize', [560, 90], [
    ui.label('Caption', 'TimeLimitedEventPrize', 'caption', [300, 28]).tint(ui.color.accent).top(0),
    ui.label('Name', '', 'title', [540, 52]).set({ maxLines: 1 }).top(28),
  ]).bottomRight(ui.margin + 40, ui.margin + 40),
  ui.tag('Completed', 'TimeLimitedEventWon', ui.color.good, [220, 40]).bottomRight(ui.margin + 200, ui.margin + 140).hidden(),
]);

local table = ui.group('Table', [
  ui.label('Caption', 'TimeLimitedEventStages', 'heading', [580, 40]).alignLeft().topRight(ui.margin, ui.topBarHeight + 70),
  ui.box('Cells', [CellSize[0], (CellSize[1] + 14) * Cells], ui.column('Column', CellSize[1] + 14, [cell(k) for k in std.range(0, Cells - 1)]))
  .topRight(ui.margin, ui.topBarHeight + 116),
]);

local window = ui.window('TimeLimitedEvent', ui.c('Menu.TimeLimitedEventScreen', {
  timeLeftLabel: './Mission/Clock/Left',
  requirementNotMetIcon: './Mission/Requirement/NotMet',
  requirementMetIcon: './Mission/Requirement/Met',
  startMissionButton: './Mission/Play',
  currentMissionLabel: './Mission/Progress/Count',
  rifleView: 'Showcase',
  _mission: 'Windows/Missions',
  _customView: 'EventPrizeView',
  _weaponThanks: 'Popups/WeaponThanks',
  _completed: './Single/Completed',
  _contentGroup: './Single/Prize',
  _download: './Mission/Download',
  _labelWeaponName: './Single/Prize/Name',
  _eventTitle: './Title',
  _missionTexture: './Mission/Frame/Picture',
  _missionBrief: './Mission/Brief',
  _timeLimitedScreen: 'Screens/TimeLimitedEventScreen',
  _labelRequirement: './Mission/Requirement/Text',
  _groupRequirement: './Mission/Requirement',
  _subeventsTable: './Table',
  _singleEventObjects: './Single',
  _subeventCells: ['./Table/Cells/Column/Stage%d' % (k + 1) for k in std.range(0, Cells - 1)],
  _control: 'Menus',
  _arsenal: 'Windows/Arsenal',
  _screenArsenal: 'Screens/ArsenalScreen',
}), [
  ui.screenTitle(''),
  mission.edit('Frame', function(frame) frame).add(delivery.regionDownload().bottom(100).hidden()).bottomLeft(ui.margin + 20, ui.margin).with(ui.slideIn(-160, 0)),
  single,
  table.with(ui.slideIn(200, 0)),
], depth=2);

{
  windows: [window],
  screens: [menus.screen('TimeLimitedEvent', ['WeaponStand', 'TimeLimitedEvent'])],
  // Where the stand's camera looks from while the prize is on show, so that it stands clear of the left panel.
  objects: [s.object('EventPrizeView', { position: [-0.42, 0.34, -2.7], rotation: [8, 0, 0] })],
}
