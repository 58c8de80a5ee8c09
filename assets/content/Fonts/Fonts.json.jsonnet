// From the packages fonts-roboto-unhinted and fonts-wqy-microhei.
local latin(face) = '/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-%s.ttf' % face;
local chinese = '/usr/share/fonts/truetype/wqy/wqy-microhei.ttc';

{
  Body: { regular: [latin('Regular'), chinese], bold: [latin('Bold'), chinese] },
  Display: { regular: [latin('BoldItalic'), chinese], bold: [latin('BoldItalic'), chinese] },
}
