#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// Outlives the entity that last used it, and is then used by another.
struct LifeCell {
    uint32_t generation = 0;
    /// The references that point at the entity that lives in it now.
    mutable uint32_t references = 0;
};

/// Tells whether one entity still lives, also after its memory is gone.
struct LifeToken {
    const LifeCell* cell = nullptr;
    uint32_t generation = 0;

    bool IsAlive() const { return cell && cell->generation == generation; }
    /// False for the token of no entity.
    bool HasDied() const { return cell && cell->generation != generation; }
    bool operator==(const LifeToken&) const = default;
};

/// Anything with an identity: it can be pointed at by a `Ref` and can own callbacks. Scene objects, components and
/// assets are entities; a plain class that listens to events derives from it too. Main thread only.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// Unique in the process and rising in order of creation: the key to use in maps.
    int InstanceId() const { return _instanceId; }
    LifeToken Life() const { return _life; }
    bool IsDestroyed() const { return _life.HasDied(); }
    /// How many `Ref`s point at it, wherever they are kept. Tokens and raw pointers do not count.
    uint32_t ReferenceCount() const { return _life.cell->references; }

    /// How many entities have not yet been freed, to show that nothing piles up.
    static size_t LiveCount();

protected:
    /// Empties every reference to this entity ahead of its destructor.
    void Retire();

private:
    LifeToken _life;
    int _instanceId;
};

}  // namespace engine
