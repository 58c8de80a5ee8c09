// The settings, the rating question and the publisher's help pages.
local menus = import 'menus/menus.libsonnet';
local ui = import 'ui.libsonnet';

local LanguageToggles = 32;
local call(method) = ui.call('Popups/Options', method);

// A row with a caption and the pair of buttons that turn it on and off; only the one that changes is shown.
local switchRow(name, caption, icon, on, off) = ui.inset(name, [560, 72], [
  ui.icon('Icon', icon, 34).left(20),
  ui.label('Caption', caption, 'strong', [300, 40]).alignLeft().left(70),
  ui.toggle('Off', [72, 36], ui.sprite('Face', 'SwitchOff', [72, 36]), ui.sprite('Face', 'SwitchOff', [72, 36]), call(on)).right(20),
  ui.toggle('On', [72, 36], ui.sprite('Face', 'SwitchOn', [72, 36]), ui.sprite('Face', 'SwitchOn', [72, 36]), call(off)).right(20),
]);

local languages = [
  { id: 'English', caption: 'English' },
  { id: 'Chinese', caption: '简体中文' },
];
local languageEntry(language) = ui.toggle(language.id, [300, 48], [
  ui.sprite('Face', 'TabSelected', [300, 48]),
  ui.label('Label', ui.raw(language.caption), 'button', [260, 36]).tint(ui.color.ink),
], [
  ui.sprite('Face', 'Tab', [300, 48]),
  ui.label('Label', ui.raw(language.caption), 'button', [260, 36]).tint(ui.color.soft),
], call('ToggleValueChanged'), LanguageToggles).with(ui.c('Menu.SelectLanguageLabel', { _language: language.id, _languageLabel: './On/Label' }));

local options = ui.popup('Options', ui.c('Menu.Options', {
  _uid: 'Body/Uid',
  _audioOn: 'Sound/Off',
  _audioOff: 'Sound/On',
  _musicOn: 'Music/Off',
  _musicOff: 'Music/On',
  _killEff: 'Body/Rows/KillEffect',
  _killEffOn: 'KillEffect/Off',
  _killEffOff: 'KillEffect/On',
  _selectLanguageContent: 'Body/Rows/Language',
  _selectLanguagePop: 'Body/Languages',
  _selectLanguage: 'Language/Choice/Label',
  _selectLanguageList: ['Languages/List/' + language.id for language in languages],
  _panelHelpAndAbout: 'Popups/HelpAndAbout',
  _helpAndAbout: 'Body/Publisher',
}), 'OptionsTitle', [640, 640], [
  ui.label('Uid', '', 'caption', [560, 24]).tint(ui.color.soft).top(0),
  ui.column('Rows', 84, [
    switchRow('Sound', 'OptionsSound', 'IconEar', 'OnClickToAudioOn', 'OnClickToAudioOff'),
    switchRow('Music', 'OptionsMusic', 'IconMusic', 'OnClickToMusicOn', 'OnClickToMusicOff'),
    switchRow('KillEffect', 'OptionsKillEffect', 'IconSkull', 'OnClickToKillEffOn', 'OnClickToKillEffOff'),
    ui.inset('Language', [560, 72], [
      ui.icon('Icon', 'IconGlobe', 34).left(20),
      ui.label('Caption', 'OptionsLanguage', 'strong', [200, 40]).alignLeft().left(70),
      ui.button('Choice', '', call('OnClickToChangeLanuage'), 'secondary', [240, 52]).right(14),
    ]),
  ]).at(0, 20),
  ui.box('Publisher', [560, 64], ui.row('Row', 280, [
    ui.button('Help', 'OptionsHelp', call('OnClickToHelp'), 'secondary', [260, 56]),
    ui.button('About', 'OptionsAbout', call('OnClickToAbout'), 'secondary', [260, 56]),
  ])).bottom(84).hidden(),
  ui.button('Confirm', 'DialogOk', call('OnClickToConfirm'), size=[260, 64]).bottom(0).key('Return'),
  // Opens over the language's own row, clear of OK below it and of the switch above it.
  ui.panel('Languages', [340, 128], ui.column('List', 54, std.map(languageEntry, languages))).at(130, -106).hidden(),
]);

local help = ui.popup('HelpAndAbout', ui.c('Menu.PanelHelpAndAbout', { _title: 'Frame/Header/Title', _message: 'Body/Text' }), '', [640, 480], [
  ui.label('Text', '', 'body', [580, 360]).alignLeft().alignTop().top(0),
]);

local rating = ui.popup('Rating', ui.c('Menu.RatingPopup', {
  _itemTitleLabel: 'Frame/Header/Title',
  _itemNoteLabel: 'Body/Text',
  _accept: 'Buttons/Row/Accept/Label',
  _decline: 'Buttons/Row/Decline/Label',
}), '', [660, 400], [
  ui.box('Stars', [320, 64], ui.row('Row', 62, [ui.icon('Star%d' % i, 'IconStar', 50, ui.color.accent) for i in std.range(1, 5)])).top(10),
  ui.label('Text', '', 'body', [580, 96]).top(86),
  ui.buttonRow([
    ui.button('Decline', '', ui.call('Rating', 'OnCancel'), 'secondary', [184, 60]),
    ui.button('Advice', 'RatingAdvice', ui.call('Rating', 'OnClickToAdvice'), 'secondary', [184, 60]),
    ui.button('Accept', '', ui.call('Rating', 'OnClickToAccept'), size=[184, 60]).key('Return'),
  ], 196),
], close='OnCancel');

{
  popups: [
    options + menus.registered('_options') + menus.shared,
    help + menus.stacked(menus.level.confirmation) + menus.shared,
    rating + menus.registered('_ratingPop') + menus.shared,
  ],
}
