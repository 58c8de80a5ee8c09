// The icon of the publisher's promotion, hidden until there is one. No menu carries it.
local ui = import 'ui.libsonnet';

ui.group('GamePromotion', [
  ui.clickable(
    ui.card('Button', [104, 104], [ui.picture('Icon', 'Interface/Mark', [88, 88])], 'Gold'),
    ui.call('GamePromotion', 'OnClickToAD')
  ),
]).with(ui.c('GamePromotionADController', { adSite: 1, btnAD: 'Button', adImg: 'Button/Icon' }))
