// The publisher's sheets: what the sheet is about in an inset at the top, a notice below it, and the sheet's answers.
// A sheet's buttons call `PublisherSheet` on its root, whose name they are given by `call`.
local overlay = import 'overlay.libsonnet';
local ui = import 'ui.libsonnet';

// `subject` holds the inset's children and the names of the labels that code fills.
local sheet(name, title, subject, notice, buttons) = overlay(ui, name, 90, [
  ui.veil(0.85),
  ui.frame('Frame', title, [620, 400], [
    ui.inset(subject.name, [100, 104], subject.children).wide().top(),
    ui.box('Notice', [100, 84], [
      ui.icon('Icon', notice.icon, 32, notice.color).left(32),
      ui.label('Text', notice.text).alignLeft().fill(92, 0, 12, 0),
    ]).wide().top(120),
    ui.buttonRow(buttons),
  ]).with(ui.popIn()),
]).with(ui.c('platform.PublisherSheet', subject.labels));

{
  // A page that the publisher opens in place of the game, as a phone would: what it is about in the inset, what a phone
  // shows there in the notice, and Done, which goes back to the game.
  page(name, title, subject, note):: sheet(name, title, subject { labels: {} }, { icon: 'IconInfo', color: ui.color.info, text: note }, [
    ui.button('Done', 'PublisherDone', ui.call(name, 'Accept')).key('Escape'),
  ]),

  // A page of the publisher's own words, its privacy policy or its terms: what it is about in the inset, the words
  // below, and Done, which goes back to the game.
  document(name, title, subject, words):: overlay(ui, name, 90, [
    ui.veil(0.85),
    ui.frame('Frame', title, [760, 560], [
      ui.inset(subject.name, [100, 84], subject.children).wide().top(),
      ui.label('Words', words).font(20).alignLeft().alignTop().fill(16, 104, 16, 84),
      ui.buttonRow([ui.button('Done', 'PublisherDone', ui.call(name, 'Accept')).key('Escape')]),
    ]).with(ui.popIn()),
  ]).with(ui.c('platform.PublisherSheet', {})),

  // The payment sheet: what is being bought and its price.
  payment:: {
    call(method):: ui.call('PaymentSheet', method),
    sheet(notice, buttons):: sheet('PaymentSheet', 'PublisherPaymentTitle', {
      name: 'Order',
      children: [
        ui.icon('Icon', 'IconCart', 48, ui.color.accent).left(24),
        ui.label('Product', '', 'heading').alignLeft().fill(92, 8, 180, 8),
        ui.label('Price', '', 'title', [150, 56]).alignRight().right(24),
      ],
      labels: { _subject: 'Product', _detail: 'Price' },
    }, notice, buttons),
  },

  // The account service's answer to a gift code: the code as it was typed.
  giftCode:: {
    call(method):: ui.call('GiftCodeRefused', method),
    sheet(notice, buttons):: sheet('GiftCodeRefused', 'PublisherGiftCodeTitle', {
      name: 'Entry',
      children: [
        ui.icon('Icon', 'IconGift', 48, ui.color.accent).left(24),
        ui.label('Code', '', 'heading').alignLeft().fill(92, 8, 24, 8),
      ],
      labels: { _subject: 'Code', _detail: 'Notice/Text' },
    }, notice, buttons),
  },
}
