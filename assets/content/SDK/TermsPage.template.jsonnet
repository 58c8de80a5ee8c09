// The publisher's terms of service, which the certificate links to.
local document = (import 'publisher-sheet.libsonnet').document;
local ui = import 'ui.libsonnet';

document('TermsPage', 'StoreTerms', {
  name: 'Subject',
  children: [
    ui.icon('Icon', 'IconInfo', 44, ui.color.accent).left(24),
    ui.label('Heading', 'PublisherTermsSubject', 'heading').alignLeft().fill(88, 8, 24, 8),
  ],
}, 'PublisherTermsWords')
