// Every car by the name of its template: its kind's shapes, in one paint.
local kinds = import 'art/city/cars.libsonnet';
local props = import 'props.libsonnet';

local first(paint) = if std.isArray(paint) then paint[0] else paint;
local car(name, paint=null) =
  local kind = kinds[props.cars[name]];
  kind { tints: { paint: if paint == null then first(kind.tints.paint) else paint } };

{ [name]: car(name) for name in std.objectFields(props.cars) } +
{ [name + paint]: car(name, props.paints[paint]) for name in props.painted for paint in std.objectFields(props.paints) }
