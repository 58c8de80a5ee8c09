(import 'effects.libsonnet').decal('Blob', 'Blob', 1.3, keys={ rotation: [-90, 0, 0], position: [0, 0.04, 0] })
