// Port Avelin's architecture: painted merchants' houses, limestone mansions, brick tenements and a few offices.
local kit = import 'art/city/kit.libsonnet';
local rooftops = import 'art/city/rooftops.libsonnet';
local shopKit = import 'art/city/shops.libsonnet';

local shops = shopKit.shops(['BAKERY', 'BOOKS', 'CAFE', 'TAILOR', 'FISH', 'CHEMIST', 'FLOWERS', 'RECORDS', 'GROCER', 'BARBER', 'BISTRO', 'ANTIQUES']);
local street = std.objectFields(shops) + ['door', 'door', 'door', 'door', 'groundWindows'];
local sashes = ['sash', 'sashDraped', 'sashBlind', 'sashFlowers'];
local shuttered = ['shuttered', 'shuttered', 'shutteredFlowers', 'shutteredShut'];
local tiles = { kind: 'pitched', pattern: 'tiles', props: 'chimney' };
local flat = { kind: 'flat', pattern: 'asphalt', props: ['stairhead', 'chiller', 'skylight', 'waterTank', 'roofGarden', 'solarPanels', 'vents', 'aerial', 'dish', 'washing'] };
local plant = { kind: 'flat', pattern: 'slabs', props: ['chiller', 'chiller', 'stairhead', 'vents', 'solarPanels'] };
local common = { glass: '#3d6180', deck: ['#9a9894', '#8c9096', '#a59d90'], trim: '#f3eee2' };

{
  props: shops {
    hotelSign: rooftops.roofSign('HOTEL MERIDA', 1.3, '#ff6a52'),
    bankSign: rooftops.roofSign('BANK', 1.3, '#f0cf6a'),
    stationSign: rooftops.roofSign('PORT AVELIN', 1.3, '#fff3d0'),
    fizzPoster: rooftops.poster(['ZESTO', 'LEMON SODA'], ['#1f8a96', '#f6d24a']),
    ferryPoster: rooftops.poster(['SAIL', 'DAILY FERRIES'], ['#c9443a', '#f6e6c0']),
  },

  styles: {
    merchant: kit.style {
      widths: [8, 10.5],
      bay: 2.7,
      cornice: 0,
      basePattern: 'plaster',
      tints: common {
        wall: ['#e9b04e', '#d2644a', '#6fa5c0', '#f0dcb0', '#86b394', '#e89a7c', '#c84f45', '#f2cf6b'],
        base: ['#d8d0c0', '#8f9498'],
        accent: ['#2c5a4c', '#2f4f78', '#6a3a30'],
        roof: ['#c4603e', '#b5533a', '#cf7448', '#59626e'],
      },
      windows: [[sashes]],
      street: street,
      roofs: [tiles { pitch: 0.95, gableToStreet: true, attic: 'attic' }],
    },
    townhouse: kit.style {
      tints: common {
        wall: ['#f0d9a8', '#e8b48c', '#f2e8d2', '#c9d8c4', '#e6a890', '#b9cfdc', '#ecc578'],
        base: ['#cfc5b0', '#bfb6a6'],
        accent: ['#3f7a62', '#3d6a96', '#8a4438', '#5f8f9a'],
        roof: ['#c4603e', '#cf7448', '#b05a40'],
      },
      windows: [[shuttered], [shuttered, 'balcony'], [sashes, 'balcony']],
      street: street,
      roofs: [tiles { pitch: 0.55, dormer: 'dormer' }, tiles { pitch: 0.45, hipped: true }, flat],
    },
    mansion: kit.style {
      widths: [13, 17],
      pattern: 'stone',
      bands: true,
      cornice: 0.55,
      tints: common { wall: ['#e8dcc0', '#e0d0b0', '#ece2d0'], base: '#cfc2a6', accent: ['#2f4f78', '#6a3a30'], roof: ['#566274', '#5f8f86', '#4e5868'] },
      windows: [['pedimented', 'balcony'], [sashes, 'longBalcony', 'longBalcony']],
      street: street,
      roofs: [{ kind: 'mansard', pattern: 'tiles', dormer: 'dormer', props: ['chimney', 'skylight', 'aerial'] }],
    },
    civic: self.mansion {
      tints+: { roof: '#5aa392' },
      windows: [['arched']],
      street: ['arcade'],
      yard: ['groundWindows'],
      roofs: [{ kind: 'pitched', pattern: 'ribs', pitch: 0.6, hipped: true }],
    },
    tenement: kit.style {
      widths: [11, 15],
      pattern: 'brick',
      tints: common { wall: ['#b0604a', '#9c5442', '#c07c58', '#8f5a4c'], base: ['#a59d90', '#7f4a3e'], trim: '#e0d6c2', accent: ['#2c5a4c', '#3a3a44'], roof: '#59626e' },
      windows: [[sashes + ['sashCooled'], 'fireEscape', sashes], [sashes + ['sashCooled']], ['arched']],
      street: street,
      roofs: [flat],
    },
    flats: kit.style {
      widths: [14, 19],
      cornice: 0,
      basePattern: 'slabs',
      tints: common { wall: ['#e6e2d8', '#d8cdb8', '#c9d2d6'], base: '#8f9498', accent: ['#e0873c', '#3f8f9a', '#c9524a'] },
      windows: [[['wide', 'wideCooled'], 'panelBalcony']],
      street: street,
      roofs: [flat],
    },
    office: kit.style {
      bay: 6,
      modelledBay: 6,
      stretch: 2,
      sideSpacing: 1,
      cornice: 0,
      pattern: 'slabs',
      tints: common { wall: ['#e4e2da', '#c9c2b4'], base: '#6f767e', trim: '#c4c9ce', accent: '#3d6a96', glass: '#3f7394' },
      windows: [['ribbon']],
      street: ['lobby'],
      yard: ['lobby'],
      roofs: [plant],
    },
    glassTower: self.office { pattern: 'plain', tints+: { wall: '#35526b', glass: '#4f94b8' }, windows: [['curtain']] },
    warehouse: kit.style {
      pattern: 'brick',
      basePattern: 'brick',
      bay: 4,
      cornice: 0.25,
      tints: common { wall: '#a8624a', base: '#96553f', trim: '#cfc5b0', accent: ['#3d6a96', '#3f7a62'], roof: '#7f8a92' },
      windows: [['gridded']],
      street: ['rollerDoor', 'rollerDoor', 'backDoor'],
      yard: ['rollerDoor', 'backDoor'],
      roofs: [{ kind: 'pitched', pattern: 'ribs', pitch: 0.3 }],
    },
  },
}
