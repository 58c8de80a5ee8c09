/*
 * Works out one sorting order and writes it to a canvas, a renderer and, if asked, everything of
 * either kind below the object. SetSortOrder() takes the starting order from the target canvas and
 * hands it to SetSortOrder(int), which can also be called with an order of the caller's choice.
 */
#include "game/ui/small/SetSortOrderController.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(SetSortOrderController);

void SetSortOrderController::Reflect(engine::Type<SetSortOrderController>& type) {
    type.Field("beSetOrderSelf", &SetSortOrderController::beSetOrderSelf);
    type.Field("targetObj", &SetSortOrderController::targetObj);
    type.Field("mCanvas", &SetSortOrderController::mCanvas).Field("mRenderer", &SetSortOrderController::mRenderer);
    type.Field("beSetChildren", &SetSortOrderController::beSetChildren);
    type.Field("intervalOrderNum", &SetSortOrderController::intervalOrderNum);
    // The lambda picks the overload without a parameter; a plain member pointer would be
    // ambiguous.
    type.Method(
        "SetSortOrder", +[](SetSortOrderController& controller) { controller.SetSortOrder(); });
}

void SetSortOrderController::SetSortOrder() {
    const auto target =
        targetObj ? targetObj->GetComponent<engine::Canvas>() : Object().GetComponentInParent<engine::Canvas>();
    // With no canvas to follow the start is 0, so the order is the interval alone.
    SetSortOrder(target ? target->SortingOrder() : 0);
}

void SetSortOrderController::SetSortOrder(int layer) {
    // A canvas at 10 with an interval of 2 gives 12.
    const int order = layer + intervalOrderNum;
    if (mCanvas) mCanvas->SetSortingOrder(order);
    if (mRenderer) mRenderer->SetSortingOrder(order);
    if (!beSetChildren) return;
    // All of them get the same order, whatever orders they had among themselves.
    for (const auto& renderer : Object().GetComponentsInChildren<engine::Renderer>(engine::Inactive::Include)) {
        renderer->SetSortingOrder(order);
    }
    for (const auto& canvas : Object().GetComponentsInChildren<engine::Canvas>(engine::Inactive::Include)) {
        canvas->SetSortingOrder(order);
    }
}

void SetSortOrderController::OnWake() {
    // Authored references win, and one that finds no component stays empty and is skipped later.
    if (!mCanvas) mCanvas = GetComponent<engine::Canvas>();
    if (!mRenderer) mRenderer = GetComponent<engine::Renderer>();
}

void SetSortOrderController::OnEnable() {
    if (beSetOrderSelf) SetSortOrder();
}
