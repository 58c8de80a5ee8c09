// Writes SVG fragments as text. Wherever a body is asked for, a nested list of fragments will do.
// Texts are joined with +, since std.format is slow enough to matter here.
local text(body) = if body == null then '' else if std.isArray(body) then std.join('', std.map(text, body)) else body;
local element(tag, attributes, body=null) =
  '<' + tag + std.join('', [' ' + key + '="' + attributes[key] + '"' for key in std.objectFields(attributes)])
  + (if body == null then '/>' else '>' + text(body) + '</' + tag + '>');
local points(list) = std.join(' ', [point[0] + ',' + point[1] for point in list]);
// A stop is [offset, colour] or [offset, colour, opacity].
local stops(list) = [
  element('stop', { offset: stop[0], 'stop-color': stop[1], 'stop-opacity': if std.length(stop) > 2 then stop[2] else 1 })
  for stop in list
];
local radians = 3.14159265358979 / 180;

{
  text:: text,
  element:: element,

  path(d, fill, more={}):: element('path', { d: d, fill: fill, 'fill-rule': 'evenodd' } + more),
  line(d, stroke, width, more={})::
    element('path', { d: d, fill: 'none', stroke: stroke, 'stroke-width': width, 'stroke-linecap': 'round', 'stroke-linejoin': 'round' } + more),
  polygon(list, fill, more={}):: element('polygon', { points: points(list), fill: fill } + more),
  rect(x, y, width, height, fill, more={}):: element('rect', { x: x, y: y, width: width, height: height, fill: fill } + more),
  circle(x, y, radius, fill, more={}):: element('circle', { cx: x, cy: y, r: radius, fill: fill } + more),
  ellipse(x, y, rx, ry, fill, more={}):: element('ellipse', { cx: x, cy: y, rx: rx, ry: ry, fill: fill } + more),
  ring(x, y, radius, stroke, width, more={}):: self.circle(x, y, radius, 'none', self.outline(stroke, width) + more),

  outline(stroke, width):: { stroke: stroke, 'stroke-width': width },
  faint(opacity):: { opacity: opacity },
  group(attributes, body):: element('g', attributes, body),
  place(x, y, scale, body, turn=0)::
    '<g transform="translate(' + x + ' ' + y + ') rotate(' + turn + ') scale(' + scale + ')">' + text(body) + '</g>',
  // The body and its mirror image about the vertical line at x.
  mirrored(x, body):: [body, self.group({ transform: 'matrix(-1 0 0 1 ' + 2 * x + ' 0)' }, body)],
  // The body repeated evenly around (x, y).
  around(x, y, count, body, start=0):: [
    self.group({ transform: 'rotate(' + (start + 360 * i / count) + ' ' + x + ' ' + y + ')' }, body)
    for i in std.range(0, count - 1)
  ],

  linear(id, list, to=[0, 1]):: element('linearGradient', { id: id, x1: 0, y1: 0, x2: to[0], y2: to[1] }, stops(list)),
  radial(id, list, more={}):: element('radialGradient', { id: id } + more, stops(list)),
  blur(id, amount):: element('filter', { id: id, x: '-50%', y: '-50%', width: '200%', height: '200%' }, element('feGaussianBlur', { stdDeviation: amount })),
  url(id):: 'url(#' + id + ')',

  polar(x, y, radius, degrees):: [x + radius * std.sin(degrees * radians), y - radius * std.cos(degrees * radians)],
  ngon(x, y, radius, sides, turn=0):: [self.polar(x, y, radius, turn + 360 * i / sides) for i in std.range(0, sides - 1)],
  star(x, y, radius, inner=0.42, tips=5, turn=0)::
    [self.polar(x, y, if i % 2 == 0 then radius else radius * inner, turn + 180 * i / tips) for i in std.range(0, 2 * tips - 1)],
  // A rectangle whose top-left and bottom-right corners are cut off: the shape of the whole skin.
  chamfer(x, y, width, height, cut)::
    [[x + cut, y], [x + width, y], [x + width, y + height - cut], [x + width - cut, y + height], [x, y + height], [x, y + cut]],

  // A repeatable number in 0..1 for two whole numbers.
  random(seed, index)::
    local a = (seed * 7919 + index * 104729 + 12345) % 65521;
    local b = (a * a + 31 * a + 17) % 65521;
    ((b * b + 7 * a) % 65521) / 65521,

  // What the bakers take: a drawing of the given size; `border` is the nine-slice [left, top, right, bottom].
  drawing(width, height, body, border=null)::
    { width: width, height: height, svg: text(body) } + (if border == null then {} else { border: border }),
}
