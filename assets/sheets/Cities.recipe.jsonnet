// Each city in its four lights: from a rooftop, and through a 20x scope.
local g = import 'cities/gazetteer.libsonnet';

local wide = 55;

local sheet(city, recipe, vantage, place) = recipe { photos: [{
  output: city.name,
  columns: 2,
  views: [
    g.photo(light, city.vantages[vantage].eye, view[0], view[1]) { size: [800, 450] }
    for light in std.range(0, 3)
    for view in [[city.vantages[vantage].towards, wide], [city.places[place].spots[0], wide / 20]]
  ],
}] };

[
  sheet(import 'cities/avelin.libsonnet', import 'content/Cities/Avelin/City.recipe.jsonnet', 'lighthouse', 'cafe'),
  sheet(import 'cities/dunmara.libsonnet', import 'content/Cities/Dunmara/City.recipe.jsonnet', 'innRoof', 'teaHouse'),
  sheet(import 'cities/norvask.libsonnet', import 'content/Cities/Norvask/City.recipe.jsonnet', 'worksOffice', 'townHall'),
  sheet(import 'cities/lumen.libsonnet', import 'content/Cities/Lumen/City.recipe.jsonnet', 'exchangePodium', 'nightMarket'),
]
