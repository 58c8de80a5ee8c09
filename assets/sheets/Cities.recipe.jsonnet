// Each city in its four lights: from a rooftop, and through a 20x scope.
local g = import 'cities/gazetteer.libsonnet';

local wide = 55;

local sheet(city, recipe, vantage, subject) = recipe { photos: [{
  output: city.name,
  columns: 2,
  views: [
    g.photo(light, city.vantages[vantage].eye, view[0], view[1]) { size: [800, 450] }
    for light in std.range(0, 3)
    for view in [[city.vantages[vantage].towards, wide], [subject, wide / 20]]
  ],
}] };

[
  sheet(import 'cities/avelin.libsonnet', import 'content/Cities/Avelin/City.recipe.jsonnet', 'lighthouse', [66, 4, -62]),
  sheet(import 'cities/dunmara.libsonnet', import 'content/Cities/Dunmara/City.recipe.jsonnet', 'innRoof', [59, 5, -10]),
  sheet(import 'cities/norvask.libsonnet', import 'content/Cities/Norvask/City.recipe.jsonnet', 'worksOffice', [-24, 3.5, 83]),
  sheet(import 'cities/lumen.libsonnet', import 'content/Cities/Lumen/City.recipe.jsonnet', 'exchangePodium', [-62, 6, 15]),
]
