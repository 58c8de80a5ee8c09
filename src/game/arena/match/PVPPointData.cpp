/*
 * Manages the preview figures on the opponent points of a spawn set. ShowMan and HideMan work as a
 * pair through pvpManInstance, and destroying the set removes figures still shown.
 */
#include "game/arena/match/PVPPointData.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "engine/services/Device.h"
#include "game/app/utils/SceneUtils.h"

REGISTER_TYPE(PVPPointData);

void PVPPointData::Reflect(engine::Type<PVPPointData>& type) {
    type.Field("Points", &PVPPointData::Points).Field("PlayerPoints", &PVPPointData::PlayerPoints);
    type.Method("ShowMan", &PVPPointData::ShowMan)
        .Method("HideMan", &PVPPointData::HideMan)
        .Method("ShowPoint", &PVPPointData::ShowPoint)
        .Method("HidePoint", &PVPPointData::HidePoint);
}

void PVPPointData::OnWake() {
    // Figures left from editing never reach a match.
    if (!engine::Device::Get().isEditor) return;
    for (const Point& point : Points) {
        if (!point) continue;
        // Every child of an opponent point goes, not only the preview figures, so nothing lasting
        // may be parented there.
        for (const auto& child : point->Children()) engine::DestroyNow(&*child);
    }
}

void PVPPointData::OnDestroy() {
    if (showMan) HideMan();
}

void PVPPointData::ShowMan() {
    showMan = true;
    const auto figure = engine::Resources::Load<engine::SceneObject>("PVPMan/PVPMan");
    // Unlike OnWake, this expects every point to be set. A second call adds another figure per
    // point, and HideMan still removes them all because the list keeps both rounds.
    for (const Point& point : Points) {
        const auto man = engine::Instantiate(figure, &*point);
        Utils::ResetLocal(*man);
        pvpManInstance.push_back(man);
    }
}

void PVPPointData::HideMan() {
    showMan = false;
    for (const auto& man : pvpManInstance) {
        if (man) engine::DestroyNow(&*man);
    }
    pvpManInstance = {};
}
