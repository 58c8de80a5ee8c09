local record = import 'campaign/region-record.libsonnet';

{ [region.name + '.asset']: record(region) for region in import 'campaign/regions.libsonnet' }
