// A scene object of the interface, with the methods that place and extend it. Each method returns a changed copy.
local s = import 'scene.libsonnet';

// `type` is the rectangle component, or null for a plain object.
function(name, type, fields={}) {
  local this = self,
  local anchored(anchors) = self { rect+: { anchors+: anchors } },

  rect:: fields,
  extras:: [],
  below:: [],

  name: name,
  components: (if type == null then [] else [{ '$type': type } + this.rect]) + s.flat(this.extras),
  children: s.flat(this.below),

  add(children):: self { below+: [children] },
  with(components):: self { extras+: [components] },
  set(changes):: self { rect+: changes },
  // Changes fields of the component of that type.
  change(component, changes):: self { extras: [if c['$type'] == component then c + changes else c for c in s.flat(super.extras)] },
  // Replaces the component of that type by one of a derived type.
  as(component, derived, changes={}):: self.change(component, changes { '$type': derived }),
  // Applies a function to the direct child of that name.
  edit(child, changed):: self { below: [if c.name == child then changed(c) else c for c in s.flat(super.below)] },
  named(other):: self { name: other },
  hidden():: self { active: false },
  sized(width, height):: self.set({ size: [width, height] }),
  tint(color):: self.set({ color: color }),
  turn(degrees):: self { rotation: [0, 0, degrees] },
  scaled(factor):: self { scale: factor },
  blocking():: self.set({ touchable: true }),
  key(keyName):: self.with(s.c('KeyControl', { key: keyName })),
  // For labels.
  alignLeft():: self.set({ align: 'Left' }),
  alignRight():: self.set({ align: 'Right' }),
  alignTop():: self.set({ verticalAlign: 'Top' }),
  font(size):: self.set({ fontSize: size }),

  // From the middle of the parent, y up.
  at(x, y):: self { position: [x, y, 0] },
  // Against the edges of the nearest rectangle above (or the screen); distances count inwards.
  topLeft(x=0, y=0):: anchored({ left: [0, x], top: [1, -y] }),
  topRight(x=0, y=0):: anchored({ right: [1, -x], top: [1, -y] }),
  bottomLeft(x=0, y=0):: anchored({ left: [0, x], bottom: [0, y] }),
  bottomRight(x=0, y=0):: anchored({ right: [1, -x], bottom: [0, y] }),
  // As bottomLeft and bottomRight on a screen 720 high; on a taller one they keep their distance from its middle, so
  // that what is laid out from the middle (a guide's arrows) still meets them and the extra height parts above and below.
  lowLeft(x=0, y=0):: anchored({ left: [0, x], bottom: [0.5, y - 360] }),
  lowRight(x=0, y=0):: anchored({ right: [1, -x], bottom: [0.5, y - 360] }),
  top(y=0, x=0):: anchored({ top: [1, -y] }) { position: [x, 0, 0] },
  bottom(y=0, x=0):: anchored({ bottom: [0, y] }) { position: [x, 0, 0] },
  left(x=0, y=0):: anchored({ left: [0, x] }) { position: [0, y, 0] },
  right(x=0, y=0):: anchored({ right: [1, -x] }) { position: [0, y, 0] },
  wide(left=0, right=left):: anchored({ left: [0, left], right: [1, -right] }),
  tall(top=0, bottom=top):: anchored({ top: [1, -top], bottom: [0, bottom] }),
  fill(left=0, top=left, right=left, bottom=top):: self.wide(left, right).tall(top, bottom),
}
