// One fault to a template, since a template stops loading at its first. `expected.txt` lists what the check says.
local s = import 'scene.libsonnet';
local script = import 'script.libsonnet';

local broken(name, components=[], children=[]) = { ['Broken/%s.template' % name]: { name: name, components: components, children: children } };
local rule(step) = s.c('EventToAction', { _action: { Actions: [step] } });

broken('UnknownField', [s.c('Label', { text: 'x', noSuchField: 3 })])
+ broken('UnknownType', [s.c('NoSuchType')])
+ broken('MissingSprite', [s.c('Sprite', { sprite: 'NoSuchSprite', size: [10, 10] })])
+ broken('MissingText', [s.c('Label', { text: '' }), s.c('Localize', { key: 'NoSuchTextKey' })])
+ broken('MissingTemplate', children=[{ name: 'Child', template: 'Props/NoSuchProp' }])
+ broken('MissingResource', [s.c('Explosion', { _explosionFeedback: 'Effect/NoSuchEffect' })])
+ broken('DanglingReference', [s.c('GameScreen.KillBar', { _coinOrigin: './Nowhere' })])
+ broken('UnknownOperation', [rule(script.call('Hitable', 'NoSuchOperation'))])
+ broken('UnknownComponent', [rule(script.call('NoSuchComponent', 'Explode'))])
+ broken('UnknownObject', [rule(script.show('./NoSuchObject'))])
