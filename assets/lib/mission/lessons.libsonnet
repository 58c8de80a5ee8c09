// The unique ids of the levels that teach something.
{
  distance: 'Avelin_Normal_5',
  wind: 'Avelin_Normal_8',
  // Precision, Spotter and SlowMo.
  powerups: ['Avelin_Special_0', 'Avelin_Special_1', 'Avelin_Special_2'],
}
