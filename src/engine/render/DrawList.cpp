/*
 * Puts a camera's draws in order through one sort over keys that compare field by field. The
 * result points into the list's own items, so adding or clearing makes it stale.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/assets/Material.h"

namespace engine {
namespace {

int QueueOf(const DrawItem& item) {
    return item.material ? item.material->Queue() : RenderQueue::Opaque;
}

}  // namespace

bool DrawList::IsOpaque(const DrawItem& item) {
    return QueueOf(item) <= RenderQueue::LastOpaque;
}

std::vector<const DrawItem*> DrawList::Sorted() const {
    using Key = std::tuple<bool, int, int, float, const DrawItem*>;
    std::vector<Key> keys;
    keys.reserve(_items.size());
    for (const DrawItem& item : _items) {
        // NaN compares false with everything, which would break the ordering that the sort
        // requires.
        const float distance = std::isnan(item.distance) ? 0 : item.distance;
        // Negated distance puts far blended draws first: 10 and 3 become -10 and -3.
        keys.push_back(IsOpaque(item) ? Key(false, 0, QueueOf(item), distance, &item)
                                      : Key(true, item.sortingOrder, QueueOf(item), -distance, &item));
    }
    // Ties fall to the item's address, which rises in the order of adding.
    std::ranges::sort(keys);

    std::vector<const DrawItem*> sorted;
    sorted.reserve(keys.size());
    for (const Key& key : keys) sorted.push_back(std::get<const DrawItem*>(key));
    return sorted;
}

}  // namespace engine
