/*
 * Declares a reminder that one popup serves for several powerups, with a table that maps each
 * powerup to its icon and texts.
 */
#pragma once

#include <string>
#include <vector>

#include "game/store/popups/PowerupNotice.h"

namespace engine {
class Label;
}  // namespace engine
class ItemData;

namespace Menu {

/// Reminds the player of what one powerup does.
class PowerupRemainderPopup : public PowerupNotice {
public:
    // One row of the table, matched by its Powerup reference.
    struct PowerupDetail {
        static void Reflect(engine::Type<PowerupDetail>& type);

        engine::Ref<ItemData> Powerup;
        engine::Ref<engine::SceneObject> Icon;
        // Both strings are localization keys, looked up on each Show.
        std::string DescriptionKey;
        std::string ContentKey;
    };

    static void Reflect(engine::Type<PowerupRemainderPopup>& type);

    using PopupWindow::Show;
    void Show(engine::Ref<ItemData> powerup);

private:
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _content;
    engine::Ref<engine::Label> _description;
    // Give each powerup one row; the title comes from the item itself.
    std::vector<PowerupDetail> _details;
};

}  // namespace Menu
