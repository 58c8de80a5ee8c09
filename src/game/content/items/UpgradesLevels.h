#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/app/save/ISaveable.h"

/// How far each part of an item is upgraded. Asking for a part that the item lacks throws std::out_of_range.
class UpgradesLevels : public Framework::ISaveable {
public:
    struct Part {
        std::string name;
        int level = 0;
        int maxLevel = 0;
    };

    explicit UpgradesLevels(std::vector<Part> parts = {}) : _parts(std::move(parts)) {}

    /// Part name, old level, new level.
    engine::Event<std::string, int, int> Changed;

    bool Has(const std::string& name) const;
    int operator[](const std::string& name) const { return _parts.at(PositionOf(name)).level; }
    /// Clamped to the part's range.
    void Set(const std::string& name, int level);

    int GetMaxLevel(const std::string& name) const { return _parts.at(PositionOf(name)).maxLevel; }
    bool IsMaxedOut(const std::string& name) const { return (*this)[name] >= GetMaxLevel(name); }
    bool IsAllMaxedOut() const;
    int Total() const;
    bool CanUpgradeTo(const std::string& name, int level) const { return GetMaxLevel(name) >= level; }
    bool CanUpgrade(const std::string& name, int amount) const;
    bool CanUpgrade(const std::string& name, int amount, int& exceeded) const;

    /// The same levels, without listeners.
    std::shared_ptr<UpgradesLevels> Clone() const { return std::make_shared<UpgradesLevels>(_parts); }

    auto begin() const { return _parts.begin(); }
    auto end() const { return _parts.end(); }

    /// Raises no event, and skips parts that the item no longer has.
    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

private:
    std::size_t PositionOf(const std::string& name) const;

    std::vector<Part> _parts;
};
