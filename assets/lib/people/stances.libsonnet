// Stances that clips are built from, as layers over `standing`. Both sides are written as if they were the right one.
{
  standing: {
    hips: [0, -0.008, 0],
    both: {
      hand: [0.245, 0.897, 0.035],
      elbow: [0.35, 0, -1],
      wrist: [0, -12, -4],
      curl: 18,
      swing: 1,
      foot: [0.115, 0.085, 0],
      footTurn: [0, 9, 0],
    },
  },
  slight: { both: { hand: [0.265, 0.897, 0.02], foot: [0.08, 0.085, 0] } },
  onRightLeg: { hips: [0.03, -0.012, 0], hipsTurn: [0, -3, 3.5], torso: [0, 3, -5], head: [0, 0, 2] },
  onLeftLeg: { hips: [-0.03, -0.012, 0], hipsTurn: [0, 3, -3.5], torso: [0, -3, 5], head: [0, 0, -2] },
  jogging: { both: { hand: [0.215, 1.1, 0.17], elbow: [0.35, -0.4, -1], curl: 80, wrist: [0, 0, 0] } },
  wary: {
    hips: [0, -0.07, -0.03],
    hipsTurn: [8, 0, 0],
    torso: [8, 0, 0],
    head: [-14, 0, 0],
    both: { hand: [0.25, 1.04, 0.24], curl: 35, swing: 0.3, foot: [0.17, 0.085, 0] },
  },

  phoning: {
    head: [3, 0, -7],
    right: { hand: [0.14, 1.53, 0.06], elbow: [0.6, -1, 0.4], aim: [-108, 0, -8], aimed: 1, curl: 45, swing: 0 },
  },
  carryingCase: { right: { hand: [0.28, 0.895, 0.01], curl: 85, aim: [90, 0, 0], aimed: 1, swing: 0.25 } },
  holdingUmbrella: { right: { hand: [0.17, 1.2, 0.23], elbow: [0.4, -1, -0.4], aim: [-6, -20, 0], aimed: 1, curl: 85, swing: 0 } },
  armsFolded: {
    right: { hand: [-0.07, 1.2, 0.185], elbow: [1, -0.7, 0.5], curl: 30, wrist: [0, 0, -25], swing: 0 },
    left: { hand: [-0.07, 1.15, 0.16], elbow: [1, -0.7, 0.5], curl: 30, wrist: [0, 0, -25], swing: 0 },
  },
  handsOnHips: { both: { hand: [0.215, 1.06, 0], elbow: [1, 0, -0.4], aim: [50, -35, -70], aimed: 1, curl: 15 } },
  handsUp: { both: { hand: [0.33, 1.66, 0.08], elbow: [1, -0.8, 0.2], aim: [-88, 0, 0], aimed: 0, wrist: [0, -70, 0], curl: -5 } },

  pistolAimed: {
    hips: [0, -0.035, 0],
    torso: [5, 0, 0],
    head: [0, 0, -4],
    right: {
      hand: [0.055, 1.5, 0.47],
      elbow: [0.7, -1, 0],
      aim: [-5, 0, 0],
      aimed: 1,
      curl: 80,
      swing: 0,
      foot: [0.16, 0.085, -0.13],
      footTurn: [0, 28, 0],
    },
    left: {
      hand: [0.025, 1.475, 0.46],
      elbow: [0.7, -1, 0],
      aim: [0, -14, 0],
      aimed: 1,
      curl: 65,
      swing: 0,
      foot: [0.13, 0.085, 0.13],
    },
  },
  rifleLow: {
    right: { hand: [0.165, 1.13, 0.13], elbow: [1, -0.4, -0.7], aim: [20, -58, 0], aimed: 1, curl: 80, swing: 0 },
    left: { hand: [0.14, 1.04, 0.27], elbow: [1, -0.6, -0.4], aim: [0, -25, 70], aimed: 1, curl: 60, swing: 0 },
  },
  rifleAimed: {
    hips: [0, -0.035, 0],
    hipsTurn: [0, 26, 0],
    torso: [0, 14, 0],
    head: [12, -38, -12],
    arms: [0, -40, 0],
    right: {
      hand: [0.125, 1.4, 0.12],
      elbow: [1, -0.7, -0.2],
      aim: [0, 0, 0],
      aimed: 1,
      curl: 80,
      swing: 0,
      foot: [0.15, 0.085, -0.16],
      footTurn: [0, 50, 0],
    },
    left: {
      hand: [-0.045, 1.41, 0.42],
      elbow: [0.4, -1, 0],
      aim: [-15, -40, -75],
      aimed: 1,
      curl: 55,
      swing: 0,
      foot: [0.11, 0.085, 0.17],
      footTurn: [0, -14, 0],
    },
  },

  // The seat is 0.43 above the feet.
  seated: {
    hips: [0, -0.41, 0],
    hipsTurn: [-10, 0, 0],
    torso: [10, 0, 0],
    both: { hand: [0.15, 1.04, 0.27], elbow: [0.6, 0, -1], aim: [10, -10, 80], aimed: 1, foot: [0.13, 0.085, 0.43] },
  },
  // The seat is 0.2 above the floor.
  driving: {
    hips: [0, -0.64, 0],
    hipsTurn: [-20, 0, 0],
    torso: [8, 0, 0],
    head: [10, 0, 0],
    both: {
      hand: [0.17, 1.22, 0.4],
      elbow: [0.5, -1, -0.2],
      aim: [-15, -8, 20],
      aimed: 1,
      curl: 80,
      foot: [0.14, 0.085, 0.68],
      roll: -30,
    },
  },
  // Facing a wall 0.7 ahead.
  abseiling: {
    hips: [0, 0, 0],
    hipsTurn: [-32, 0, 0],
    torso: [14, 0, 0],
    head: [12, 0, 0],
    both: { foot: [0.2, 0.68, 0.61], footTurn: [-80, 8, 0], curl: 85 },
    left: { hand: [0, 1.5, 0.32], elbow: [1, -1, 0] },
    right: { hand: [0.2, 1.0, 0.08] },
  },
}
