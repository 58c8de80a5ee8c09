// Where a phone's publisher would open its form for the player's suggestions and complaints.
local page = (import 'publisher-sheet.libsonnet').page;
local ui = import 'ui.libsonnet';

page('FeedbackPage', 'PublisherFeedbackTitle', {
  name: 'Form',
  children: [
    ui.icon('Icon', 'IconMail', 48, ui.color.accent).left(24),
    ui.label('Subject', 'PublisherFeedbackSubject', 'heading').alignLeft().fill(92, 8, 24, 8),
  ],
}, 'PublisherFeedbackNote')
