// The vehicles and props that missions use; see docs/content/props.md.
{
  // Each is a template "Props/Name".
  cars: {
    Sedan: 'sedan',
    Hatchback: 'hatchback',
    Coupe: 'coupe',
    Limousine: 'limousine',
    Offroader: 'offroader',
    Pickup: 'pickup',
    Taxi: 'taxi',
    Police: 'police',
    Van: 'van',
    Truck: 'truck',
    Bus: 'bus',
  },
  paints: { Red: '#b8352f', Blue: '#2f5f9c', White: '#e6e4dc', Black: '#25282e', Green: '#4f8a6c', Yellow: '#d9a733', Silver: '#9aa5b0' },
  // These come in every paint too, as "Props/SedanBlue".
  painted: ['Sedan', 'Hatchback', 'Coupe', 'Offroader', 'Pickup', 'Van'],

  // Models with a driver and no collider. They look along -x, since the traffic turns them a quarter round.
  trafficNames:: ['SedanBlue', 'SedanSilver', 'HatchbackGreen', 'HatchbackWhite', 'HatchbackYellow', 'OffroaderSilver', 'CoupeBlue', 'VanWhite', 'Taxi'],
  traffic: ['Props/Traffic/' + name for name in self.trafficNames],
}
