#pragma once

#include <typeinfo>

#include "engine/scene/Component.h"
#include "game/content/items/ItemData.h"
#include "game/content/items/Powerups.h"

namespace Player::Powerup {

/// A consumable that makes the rest of one mission easier.
class PowerupData : public ItemData {
public:
    NESTED_ENUM(SaveTag, TutorialDone);

    static void Reflect(engine::Type<PowerupData>& type);
    /// The class of that kind; none for None.
    static const std::type_info* GetPowerupType(Powerups kind);
    /// The player's first item of exactly that class, if any.
    static engine::Ref<PowerupData> GetDataFromEnum(Powerups kind);

    engine::Event<> Activated;

    /// Spends one and runs the effect on `parent`. Does nothing while it runs or when none is left.
    void Execute(engine::Component& parent);
    /// The same, free of charge.
    void TutorialExecute(engine::Component& parent);
    /// The effect ends after its next step.
    void Stop() { _executing = false; }
    bool Executing() const { return _executing; }

    bool TutorialDone() const { return _tutorialDone; }
    void SetTutorialDone(bool done) { _tutorialDone = done; }
    const std::string& TutorialKey() const { return _tutorialKey; }
    std::string Description() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void SaveTo(Framework::SaveObject& save, const Framework::SaveDocument& document) override;
    void LoadFrom(const Framework::SaveObject& save, const Framework::SaveDocument& document) override;

    /// The effect: its set-up, a step at the end of every frame, and its finish.
    virtual void Begin() = 0;
    virtual void Step() = 0;
    virtual void Finish() {}

private:
    engine::Routine ActionUpdate();

    std::string _tutorialKey;
    std::string _descriptionKey;
    bool _tutorialDone = false;
    bool _executing = false;
};

}  // namespace Player::Powerup
