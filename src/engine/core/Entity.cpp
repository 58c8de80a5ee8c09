#include "engine/core/Entity.h"

#include <deque>
#include <vector>

namespace engine {
namespace {

struct LifeCells {
    std::deque<LifeCell> generations;
    std::vector<LifeCell*> unused;
    int lastInstanceId = 0;
};

LifeCells& TheLifeCells() {
    // Never destroyed: static references read their cell until the process ends.
    static auto* cells = new LifeCells;
    return *cells;
}

}  // namespace

Entity::Entity() {
    LifeCells& cells = TheLifeCells();
    if (cells.unused.empty()) cells.unused.push_back(&cells.generations.emplace_back());
    _life = {cells.unused.back(), cells.unused.back()->generation};
    cells.unused.pop_back();
    _instanceId = ++cells.lastInstanceId;
}

Entity::~Entity() {
    Retire();
    TheLifeCells().unused.push_back(const_cast<LifeCell*>(_life.cell));
}

size_t Entity::LiveCount() {
    const LifeCells& cells = TheLifeCells();
    return cells.generations.size() - cells.unused.size();
}

void Entity::Retire() {
    // References made before this point no longer count, so a new entity in the cell starts from none.
    auto* cell = const_cast<LifeCell*>(_life.cell);
    cell->generation = _life.generation + 1;
    cell->references = 0;
}

}  // namespace engine
