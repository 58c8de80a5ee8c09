/*
 * Lets a scene component list pool items and settings, and hands them to the resource manager when
 * it wakes.
 */
#include "game/tools/pools/UResourcePool.h"

#include "engine/scene/Reflect.h"
#include "game/tools/pools/UResourceManager.h"

REGISTER_TYPE(UResourcePool);

void UResourceItem::Reflect(engine::Type<UResourceItem>& type) {
    // `loadedCount` is left out, since it is run-time state that starts at 0.
    type.Field("groupName", &UResourceItem::groupName).Field("key", &UResourceItem::key);
    type.Field("prefab", &UResourceItem::prefab).Field("path", &UResourceItem::path);
    type.Field("count", &UResourceItem::count).Field("dynamicInstantiate", &UResourceItem::dynamicInstantiate);
}

void UResourcePool::Reflect(engine::Type<UResourcePool>& type) {
    type.Field("maxCountPerFrame", &UResourcePool::maxCountPerFrame).Field("isLog", &UResourcePool::isLog);
    type.Field("poolItems", &UResourcePool::poolItems).Field("showType", &UResourcePool::showType);
}

// The settings are shared by the whole manager, so the last pool to wake decides them, while the
// items of all pools add up. Nothing is created until StartLoad.
void UResourcePool::OnWake() {
    UResourceManager::maxCountPerFrame = maxCountPerFrame;
    UResourceManager::IsLog = isLog;
    for (const UResourceItem& item : poolItems) UResourceManager::AddPoolItem(item);
}

std::vector<UResourceItem>& UResourcePool::GetInspectorPoolItems() {
    return HasWoken() ? UResourceManager::PoolItems() : poolItems;
}

std::vector<UResourceItem> UResourcePool::GetInspectorItemsByGroup(const std::string& groupName) {
    // Works on a copy, so changes to the result do not reach the pool.
    std::vector<UResourceItem> items = GetInspectorPoolItems();
    std::erase_if(items, [&](const UResourceItem& item) { return item.groupName != groupName; });
    return items;
}
