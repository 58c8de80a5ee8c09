// What the offline publisher's server holds; see docs/publisher.md.
{
  // Codes are in capitals. A reward is 1_item_count, 1_pack_0, or 3_0_regions (3_-1_0 for all of them).
  giftCodes: {
    WELCOME: ['1_1_50', '1_2_1000'],
    SECONDWIND: ['1_10_5', '1_11_3'],
    FIRSTKIT: ['1_201_0'],
    OPENROAD: ['3_-1_0'],
  },
  // A nickname that contains one of these, in small letters, is refused.
  refusedWords: ['admin', 'moderator', 'kelvora', '管理员', '客服'],
}
