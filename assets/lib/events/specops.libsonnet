// The strip of special operations that the presentation glides over: a card for each operation, and a title between
// the cards of two cities. The strip clones both templates for every build, so they start hidden.
local palette = import 'palette.libsonnet';
local s = import 'scene.libsonnet';
local ui = import 'ui.libsonnet';

local width = 190, height = 264, photo = [172, 214];
local middle = width / 2;

// Played backwards, it fades the card out; it never runs by itself.
local fade = s.c('AlphaTween', { '$enabled': false, from: 0, to: 1, duration: 0.35, ease: 'OutQuad' });

local card = ui.box('Card', [width, height], [
  ui.card('Frame', [width, height]).at(middle, 0),
  ui.picture('Photo', null, photo).set({ keepAspect: false }).at(middle, 14)
  .with(s.c('AlphaTween', { '$enabled': false, from: 1, to: 0, duration: 0.5, ease: 'InOutQuad' })),
  // Under the colour picture; shown while the operation is done.
  ui.picture('GrayPhoto', null, photo).set({ keepAspect: false }).tint('#5d6572').at(middle, 14).add([
    ui.sprite('Done', 'Pill', [120, 34], ui.alpha(palette.night, 0.85)).add([
      ui.icon('Icon', 'IconCheck', 22, palette.good).left(10, 0),
      ui.label('Label', 'SpecOpsDone', 'caption', [80, 28]).tint(palette.good).left(34, 0),
    ]).at(0, -80),
  ]).hidden(),
  ui.icon('Cross', 'IconClose', 150, palette.bad).at(middle, 14).with(ui.popIn(0.3, 0, 2.2)).hidden(),
  ui.label('Title', '', 'strong', [width - 16, 40]).set({ maxLines: 2 }).font(18).at(middle, -110),
  ui.sprite('Next', 'Ribbon', [150, 34], palette.accent).add(
    ui.label('Label', 'SpecOpsNext', 'caption', [140, 28]).tint(palette.ink).fill(4, 3)
  ).at(middle, height / 2 + 12).with(ui.bob(0, 6)).hidden(),
  // Beside the chosen card, once the others have faded.
  ui.panel('Text', [470, 236], [
    ui.label('Title', '', 'heading', [430, 40]).alignLeft().top(18),
    ui.divider(430).top(62),
    ui.label('Briefing', '', 'body', [430, 150]).alignLeft().alignTop().set({ overflow: 'Shrink' }).top(74),
  ]).set({ touchable: false }).at(width * 1.12 + 28 + 235, 0).with([ui.fadeIn(0.3), ui.slideIn(-40, 0, 0.3)]).hidden(),
]).set({ pivot: [0, 0.5] }).with([fade, s.c('SpecOpsCard', {
  _hightlightSize: 1.12,
  _normalSize: 1,
  _finishedSize: 0.9,
  _normalWidth: width,
  _highlightWidth: width * 1.12 + 16,
  _highlightTextWidth: width * 1.12 + 520,
  _finishedWidth: width * 0.9,
  _sizeSpeed: 8,
  _idlePhoto: './Photo',
  _grayPhoto: './GrayPhoto',
  _crossAnim: './Cross',
  _textBox: './Text',
  _title: './Title',
  _boxTitle: './Text/Title',
  _briefing: './Text/Briefing',
  _fade: '.:AlphaTween',
  _nextMission: './Next',
})]).hidden();

local division = ui.box('Division', [150, height], [
  ui.sprite('Line', 'White', [2, height - 40], palette.edge).at(75, 0),
  ui.sprite('Plate', 'Pill', [140, 40], palette.raised).at(75, 0).add(
    ui.label('Title', '', 'caption', [128, 32]).tint(palette.accent).set({ maxLines: 1 }).fill(6, 4)
  ),
]).set({ pivot: [0, 0.5] }).with([
  s.c('AlphaTween', { '$enabled': false, from: 1, to: 0, duration: 0.35, ease: 'OutQuad' }),
  s.c('SpecOpsDivision', { _title: './Plate/Title' }),
]).hidden();

{
  // The strip itself, in a lane below the title: the chosen card comes to stand at the left of the middle, with room
  // for its text. The strip puts itself at the lane's origin whenever it is built.
  strip(name, size):: ui.group('Lane', ui.box(name, size, [card, division]).with(s.c('SpecOpsCardList', {
    _card: './Card',
    _division: './Division',
    _divisionWidth: 150,
    _spacing: 18,
    _positionY: 0,
    _moveSpeed: 2800,
    _moveAccel: 3,
    _startOffset: 0,
    _moveOffset: -400,
    _movingThreshold: 3,
  }))).at(0, -60),
}
