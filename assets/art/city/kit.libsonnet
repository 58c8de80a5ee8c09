// Turns a city's layout into its recipe, taking from the kit the props that it names.
local cars = import 'cars.libsonnet';
local s = import 'scene.libsonnet';

local kit = (import 'windows.libsonnet') + (import 'shops.libsonnet') + (import 'rooftops.libsonnet') +
            (import 'nature.libsonnet') + (import 'street.libsonnet') + (import 'harbour.libsonnet') +
            (import 'landmarks.libsonnet') + cars;

local sizes = { preview: [480, 640], map: [1280, 720], home: [1280, 720] };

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
      ],
      survey: {
        places: { [name]: city.places[name].spots for name in std.objectFields(city.places) },
        vantages: city.vantages,
        walks: city.walks,
        lanes: city.lanes,
      },
    },
}
