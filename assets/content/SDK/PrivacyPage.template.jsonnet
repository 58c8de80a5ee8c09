// The publisher's privacy policy, which the VIP pack and the certificate link to.
local document = (import 'publisher-sheet.libsonnet').document;
local ui = import 'ui.libsonnet';

document('PrivacyPage', 'StorePrivacy', {
  name: 'Subject',
  children: [
    ui.icon('Icon', 'IconInfo', 44, ui.color.accent).left(24),
    ui.label('Heading', 'PublisherPrivacySubject', 'heading').alignLeft().fill(88, 8, 24, 8),
  ],
}, 'PublisherPrivacyWords')
