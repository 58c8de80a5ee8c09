// The X-ray double loads its person's controller by name, so these lie at the top of the content.
local controller = import 'people/controller.libsonnet';
local names = (import 'people/models.libsonnet').controllers;

{
  [each.name + '.asset']: each
  for each in [
    controller.onFoot(names.man),
    controller.onFoot(names.woman, 'IdleSlight', 'Slight'),
    controller.onFoot(names.rifleman, 'IdleRifle', 'Rifle', 'Rifle', fidget='Search'),
    controller.onFoot(names.umbrella, 'IdleUmbrella', 'Umbrella', fidget='IdleUmbrella'),
    controller.onFoot(names.briefcase, 'IdleCase', 'Case', fidget='IdleCase'),
    controller.onFoot(names.caller, 'IdleCall', 'Call', fidget='IdleCall'),
    controller.onFoot(names.talker, 'Talk', fidget='Talk'),
    controller.onFoot(names.listener, 'Listen', fidget='Listen'),
    controller.inPlace(names.seated, 'Sit', 'DeadSeated'),
    controller.inPlace(names.driver, 'Drive', 'DeadDriving'),
    controller.inPlace(names.abseiler, 'Abseil', 'DeadHanging'),
  ]
}
