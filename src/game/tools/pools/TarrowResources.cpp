/*
 * Hands out scene objects by resource path, from one pool per path that is made at the first
 * request. Nothing has to be handed back: deactivating an object is what makes it available to a
 * later Show. The pooled objects are destroyed together with this component.
 */
#include "game/tools/pools/TarrowResources.h"

#include "game/tools/TarrowLog.h"

REGISTER_TYPE(TarrowResources);

engine::Ref<engine::SceneObject> TarrowObjPool::Show() {
    // Pooled objects may have been destroyed elsewhere; their dead references must go before the
    // search below dereferences each item.
    std::erase_if(itemList, [](const auto& item) { return !item; });
    const auto idle = std::ranges::find_if(itemList, [](const auto& item) { return !item->IsActiveSelf(); });
    if (idle == itemList.end() && !prefab) return nullptr;
    const auto item = idle != itemList.end() ? *idle : itemList.emplace_back(engine::Instantiate(prefab, parentTrans));
    item->SetActive(true);
    return item;
}

TarrowResources::Spawned TarrowResources::Show(const std::string& pathName) {
    if (pathName.empty()) {
        TarrowLog::Log("特效路径不能为空");
        return nullptr;
    }
    // The pool stays even when its template fails to load, so that path is not loaded again while
    // the pool exists.
    if (!poolDic.contains(pathName)) poolDic[pathName].LoadResources(pathName);
    return poolDic.at(pathName).Show();
}

TarrowResources::Spawned TarrowResources::Show(const std::string& pathName, engine::Vector3 pos) {
    const Spawned object = Show(pathName);
    // A reused object keeps the parent, rotation and scale of its last use; only the position is
    // set here.
    if (object) object->SetLocalPosition(pos);
    return object;
}

TarrowResources::Spawned TarrowResources::Show(const std::string& pathName, engine::Vector3 pos,
                                               engine::Quaternion rot) {
    const Spawned object = Show(pathName, pos);
    if (object) object->SetLocalRotation(rot);
    return object;
}

TarrowResources::Spawned TarrowResources::Show(const std::string& pathName, engine::SceneObject* parentTrans,
                                               engine::Vector3 pos, engine::Quaternion rot, engine::Vector3 scale) {
    const Spawned object = Show(pathName);
    if (!object) return nullptr;
    // The parent comes first, since the pose is relative to it.
    object->SetParent(parentTrans);
    object->SetLocalPose(pos, rot, scale);
    return object;
}

void TarrowResources::Delete() {
    for (auto& [path, pool] : poolDic) pool.Delete();
    Clear();
}

void TarrowResources::OnDestroy() {
    // Runs for an unregistered second instance too, for which the base's OnDestroy returns early.
    Delete();
    TarrowInstanceMono::OnDestroy();
}
