// The one skeleton, in metres as a person is modelled. 'Rig' shrinks it, as the game shows people at 1.2 times their size.
local sides = [['Right', 1], ['Left', -1]];

{
  scale: 0.875,
  // World units for each modelled metre.
  shownScale: self.scale * 1.2,
  shoulder: { man: 0.185, woman: 0.158 },
  heel: [0.09, 0, -0.06],
  slots: { head: [0, 1.67, 0], body: [0, 1.3, 0], belly: [0, 1.03, 0] },

  bones(shoulder):: [
    { name: 'Hips', parent: 'Rig', at: [0, 0.96, 0] },
    { name: 'Spine', parent: 'Hips', at: [0, 1.08, 0] },
    { name: 'Chest', parent: 'Spine', at: [0, 1.26, 0] },
    { name: 'Neck', parent: 'Chest', at: [0, 1.47, -0.01] },
    { name: 'Head', parent: 'Neck', at: [0, 1.57, 0] },
  ] + [
    {
      name: side[0] + bone[0],
      parent: if bone[1] == 'Chest' || bone[1] == 'Hips' then bone[1] else side[0] + bone[1],
      at: [bone[2] * side[1], bone[3], bone[4]],
    }
    for side in sides
    for bone in [
      ['UpperArm', 'Chest', shoulder, 1.41, 0],
      ['Forearm', 'UpperArm', shoulder, 1.135, 0],
      ['Hand', 'Forearm', shoulder, 0.885, 0],
      ['Fingers', 'Hand', shoulder, 0.795, 0],
      ['Thigh', 'Hips', 0.09, 0.92, 0],
      ['Shin', 'Thigh', 0.09, 0.5, 0],
      ['Foot', 'Shin', 0.09, 0.085, 0],
      ['Toes', 'Foot', 0.09, 0.005, 0.12],
    ]
  ],
  joints: [bone.name for bone in self.bones(0)],

  nodes(shoulder=self.shoulder.man):: [{ name: 'Skin' }, { name: 'Rig', scale: $.scale }] + self.bones(shoulder) + [
    { name: 'HeadSlot', parent: 'Head', at: $.slots.head },
    { name: 'BodySlot', parent: 'Chest', at: $.slots.body },
    { name: 'BellySlot', parent: 'Hips', at: $.slots.belly },
  ] + [
    { name: side[0] + 'HandSlot', parent: side[0] + 'Hand', at: [(shoulder - 0.028) * side[1], 0.805, 0], turn: [90, 0, 0] }
    for side in sides
  ],
}
