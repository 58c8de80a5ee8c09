/*
 * Changes a map and its copy and checks the order of keys: setting an existing key keeps its
 * place, while removing and adding it again moves it to the end.
 */
#include "engine/core/OrderedMap.h"

#include <gmock/gmock.h>

namespace engine {

TEST(OrderedMap, KeepsInsertionOrderThroughChangesAndCopies) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    map.Set("z", 4);
    map.Remove("a");
    map["a"] = 5;
    EXPECT_THROW(map.Add("m", 0), std::invalid_argument);

    OrderedMap<std::string, int> copy = map;
    map.Clear();
    // The copy has entries of its own, so clearing the first map leaves them, and 3 becomes 13.
    copy.At("m") += 10;
    EXPECT_THAT(copy.Keys(), testing::ElementsAre("z", "m", "a"));
    EXPECT_THAT(copy.Values(), testing::ElementsAre(4, 13, 5));
}

}  // namespace engine
