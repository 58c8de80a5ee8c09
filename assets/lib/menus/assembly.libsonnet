// Collects what the features add, for the scenes that show it.
local features = import 'menus/features.libsonnet';
local s = import 'scene.libsonnet';

local all(part) = s.flat([std.get(feature, part, []) for feature in features]);
local merged(part) = std.foldl(function(sum, feature) sum + std.get(feature, part, {}), features, {});
local mark(object, name, default=null) = if std.objectHasAll(object, name) then object[name] else default;
local referred(name, folder, objects) =
  { [mark(object, name)]: folder + '/' + object.name for object in objects if mark(object, name) != null };

local popups = all('popups');
local levels = std.set([mark(popup, 'stackLevel', 0) for popup in popups]);
local stacked = [popup for level in levels for popup in popups if mark(popup, 'stackLevel', 0) == level];

{
  windows: all('windows'),
  screens: all('screens'),
  overlays: all('overlays'),
  components: all('components'),
  objects: all('objects'),
  popups: stacked,
  // The fields of `PanelControl` and of `Menu.Control`.
  registry: self.references('registryField') + merged('registry'),
  control: self.references('controlField') + merged('control'),

  // For the missions' interface and the canvas menus, whose popups also lie in a "Popups".
  sharedPopups: [popup for popup in stacked if mark(popup, 'isShared', false)],
  sharedRegistry: referred('registryField', 'Popups', self.sharedPopups),

  references(name)::
    referred(name, 'Windows', self.windows) + referred(name, 'Screens', self.screens) + referred(name, 'Popups', popups),
}
