// The pins of the time-limited events.
local emblems = import 'art/interface/emblems.libsonnet';
local pictures = import 'art/interface/pictures.libsonnet';

pictures('Interface/Events', { WinterWatch: emblems.pins.PinEvent, HarbourLights: emblems.pins.PinEvent }, 3)
