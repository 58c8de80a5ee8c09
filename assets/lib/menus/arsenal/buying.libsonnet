local ui = import 'ui.libsonnet';
{ prices(name, onClick):: self.panel(name), panel(name, soft=null, hard=null, money=null, fields={}):: ui.box(name, [360, 64]).with(ui.c('Menu.BuyPanel')) }
