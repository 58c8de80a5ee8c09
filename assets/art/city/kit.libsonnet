// Turns a city's layout into its recipe, taking from the kit the props that it names.
local cars = import 'cars.libsonnet';
local s = import 'scene.libsonnet';

local kit = (import 'windows.libsonnet') + (import 'shops.libsonnet') + (import 'rooftops.libsonnet') +
            (import 'nature.libsonnet') + (import 'street.libsonnet') + (import 'harbour.libsonnet') +
            (import 'landmarks.libsonnet') + cars;

local sizes = { preview: [480, 640], map: [1280, 720], home: [1280, 720] };

// A special operation's card shows its scene as seen from where it is played, in its light.
local campaign = import 'campaign/missions.libsonnet';
local operationFolder = '/Operations/';
local operationPhoto(city, mission) =
  local yaw = mission.vantage.rotation[1] * 3.14159265 / 180, pitch = mission.vantage.rotation[0] * 3.14159265 / 180;
  local eye = mission.vantage.eye, ahead = 80;
  local towards = [eye[0] + ahead * std.sin(yaw) * std.cos(pitch), eye[1] - ahead * std.sin(pitch), eye[2] + ahead * std.cos(yaw) * std.cos(pitch)];
  local light = [i for i in std.range(0, std.length(city.lights) - 1) if city.lights[i].name == std.get(mission, 'light', 'sunny')];
  { light: if light == [] then 0 else light[0], from: eye, towards: towards, fieldOfView: 34, haze: 1, output: city.folder + operationFolder + mission.code, size: sizes.preview };
local operations(city) = [
  mission
  for region in std.objectFields(campaign)
  for mission in std.get(campaign[region], 'special', [])
  if mission.city.name == city.name
];

local propsOfStyle(style) = [
  style.windows,
  style.street,
  style.yard,
  [[std.get(roof, key) for key in ['props', 'dormer', 'attic']] for roof in style.roofs],
];

{
  // What every style has unless it says otherwise.
  style: {
    pattern: 'plaster',
    basePattern: 'stone',
    widths: [9, 14],
    cornice: 0.4,
    yard: ['backDoor'],
    terrace: { kind: 'flat', pattern: 'slabs' },
  },

  recipe(city, layout, styles, ownProps)::
    local props = kit + ownProps;
    local used = std.set(s.flat([[propsOfStyle(styles[name]) for name in std.objectFields(styles)], [placement.prop for placement in layout.placements]]));
    layout {
      baker: 'city',
      output: city.folder,
      extent: 180,
      water: city.water,
      lights: city.lights,
      styles: styles,
      props: { [name]: props[name] for name in used },
      photos: [
        city.photos[name] { output: city[name], size: sizes[name] }
        for name in std.objectFields(city.photos)
      ] + [operationPhoto(city, mission) for mission in operations(city)],
      survey: {
        places: { [name]: city.places[name].spots for name in std.objectFields(city.places) },
        vantages: city.vantages,
        walks: city.walks,
        lanes: city.lanes,
      },
    },
}
