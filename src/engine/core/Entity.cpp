#include "engine/core/Entity.h"

#include <deque>
#include <vector>

namespace engine {
namespace {

struct LifeCells {
    std::deque<uint32_t> generations;
    std::vector<const uint32_t*> unused;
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
    if (cells.unused.empty()) cells.unused.push_back(&cells.generations.emplace_back(0));
    _life = {cells.unused.back(), *cells.unused.back()};
    cells.unused.pop_back();
    _instanceId = ++cells.lastInstanceId;
}

Entity::~Entity() {
    Retire();
    TheLifeCells().unused.push_back(_life.cell);
}

size_t Entity::LiveCount() {
    const LifeCells& cells = TheLifeCells();
    return cells.generations.size() - cells.unused.size();
}

void Entity::Retire() {
    *const_cast<uint32_t*>(_life.cell) = _life.generation + 1;
}

}  // namespace engine
