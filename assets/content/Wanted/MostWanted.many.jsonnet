// The board's card and its targets; see assets/lib/events/wanted.libsonnet.
local wanted = import 'events/wanted.libsonnet';

{ ['Targets/%s.asset' % target.id]: wanted.target(target) for target in wanted.targets }
+ { 'Cards/Syndicate.asset': wanted.cardAsset }
