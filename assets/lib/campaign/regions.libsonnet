// The campaign. Progress is saved by position and by unique id: only ever append levels, and never rename a region.
// `power` is what its first and last story missions ask for, and `specials` what each special operation does.
local avelin = import 'cities/avelin.libsonnet';
local dunmara = import 'cities/dunmara.libsonnet';
local lumen = import 'cities/lumen.libsonnet';
local norvask = import 'cities/norvask.libsonnet';
local missions = import 'missions.libsonnet';

local text(english, chinese) = { English: english, Chinese: chinese };

[
  // The guide arrow for new players looks for the asset name "City2".
  { name: 'City2', id: 'Avelin', title: avelin.title, city: avelin, missions: missions.avelin, tutorials: 3, story: 35, power: [0, 7], specials: [0.8, 2.4, 3.9, 5.2, 6.2, 7.5] },
  { name: 'Dunmara', id: 'Dunmara', title: dunmara.title, city: dunmara, missions: missions.dunmara, story: 21, power: [7, 11.5], specials: [8, 9, 10, 11, 12] },
  { name: 'Norvask', id: 'Norvask', title: norvask.title, city: norvask, missions: missions.norvask, story: 10, power: [11.5, 15.5], specials: [12.4, 13.3, 14.2, 15.2, 16] },
  { name: 'Lumen', id: 'Lumen', title: lumen.title, city: lumen, missions: missions.lumen, story: 10, power: [15.5, 19.5], specials: [16.4, 17.3, 18.2, 19.2, 20] },
  // Without levels it never unlocks: it stands for what is yet to come.
  { name: 'Uncharted', id: 'Uncharted', title: text('Coming Soon', '敬请期待'), city: lumen },
]
