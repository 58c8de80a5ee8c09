// Points down at its origin.
{
  baker: 'prop',
  output: 'Prefab/TargetArrowModel',
  shapes: [{ lathe: [[0, 0], [0.42, 0.62], [0.17, 0.62], [0.17, 1.15], [0, 1.15]], sides: 4, color: '#ffa41f' }],
}
