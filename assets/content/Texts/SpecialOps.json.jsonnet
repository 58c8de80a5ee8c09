// The special operations' strip and intro.
local text(english, chinese) = { English: english, Chinese: chinese };

{
  SpecOpsDone: text('Done', '已完成'),
  SpecOpsNext: text('Next up', '下一个'),
  SpecOpsIntroKicker: text('Special operation', '特别行动'),
  SpecOpsIntroStart: text('Start', '开始'),
  SpecOpsIntroBack: text('Back', '返回'),
}
