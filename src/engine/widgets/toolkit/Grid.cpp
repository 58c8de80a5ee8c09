/*
 * Lays the object's children out in equal cells. Items picks and orders them, Reposition places
 * them and remembers the list, and Arrange compares that list with a fresh one to act only on a
 * change.
 */
#include "engine/widgets/toolkit/Grid.h"

#include <algorithm>

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(Grid);

void Grid::Reflect(Type<Grid>& type) {
    type.Field("cell", &Grid::_cell).Field("columns", &Grid::_columns).Field("pivot", &Grid::_pivot);
    type.Field("hideInactive", &Grid::_hideInactive).Method("Reposition", &Grid::Reposition);
}

std::vector<Ref<SceneObject>> Grid::Items() const {
    auto items = Object().Children();
    if (_hideInactive) std::erase_if(items, [](const auto& item) { return !item->IsActiveSelf(); });
    if (_order)
        std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) { return _order(*a, *b); });
    return items;
}

void Grid::Reposition() {
    _placed = Items();
    const int count = static_cast<int>(_placed.size());
    if (count == 0) return;
    const int columns = _columns > 0 ? std::min(_columns, count) : count;
    // Rounds up: 7 items in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    // Counted in cells: 3 columns and 3 rows with a pivot of (0.5, 0.5) start at (-1, 1), which
    // puts the middle cell on the origin.
    const Vector2 first(-_pivot.x * (columns - 1), (1 - _pivot.y) * (rows - 1));
    for (int i = 0; i < count; ++i) {
        const Vector2 place = (first + Vector2(i % columns, -(i / columns))) * _cell;
        _placed[i]->SetLocalPosition({place, _placed[i]->LocalPosition().z});
    }
}

// Only the list is compared, so a new cell size alone waits for the next Reposition.
void Grid::Arrange() {
    // Otherwise left alone, so that a child may be tweened.
    if (Items() != _placed) Reposition();
}

}  // namespace engine
