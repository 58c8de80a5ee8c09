/*
 * A tip panel that writes its text to a canvas text and can destroy its whole object.
 */
#pragma once

#include "engine/widgets/canvas/CanvasText.h"
#include "game/tools/panels/UAlertTipItem.h"

/// One floating tip.
class TipsPanel : public UAlertTipItem {
public:
    static void Reflect(engine::Type<TipsPanel>& type);

    // `tips` must be bound before the first call.
    void SetText(const std::string& tip) override { tips->SetText(tip); }
    void SetDestroy() { engine::Destroy(&Object()); }

private:
    engine::Ref<engine::CanvasText> tips;
};
