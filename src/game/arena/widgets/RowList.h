#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/app/utils/SceneUtils.h"

namespace PVPRows {

/// Row `index` of a list whose first entry, placed in the scene, is the template of the others. A missing row is
/// cloned from the template under `parent` (the template's own parent by default), placed anew and appended.
template <class T>
engine::Ref<T> Take(std::vector<engine::Ref<T>>& rows, size_t index, engine::SceneObject* parent = nullptr) {
    while (rows.size() <= index) {
        const auto& first = rows.at(0);
        engine::SceneObject* under = parent ? parent : first->Object().Parent().Get();
        const auto row = engine::Instantiate(engine::Ref<engine::SceneObject>(&first->Object()), under);
        Utils::ResetLocal(*row);
        row->SetActive(true);
        rows.push_back(row->template GetComponent<T>());
    }
    return rows[index];
}

}  // namespace PVPRows
