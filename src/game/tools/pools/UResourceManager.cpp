/*
 * Keeps idle scene objects in lists by group and key, so that a spawn can reuse an instance.
 * Registered items state how many instances they want; StartLoad measures the shortfall and a
 * per-frame step then creates them in batches. New and returned instances enter the idle lists
 * through the same ReSpawn, and Spawn moves them from there to the list of spawned ones. The
 * static methods share one ResourcePools, and creation on demand finishes within the Spawn call
 * that needs it.
 */
#include "game/tools/pools/UResourceManager.h"

#include "engine/core/OrderedMap.h"
#include "engine/core/Text.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "game/tools/TarrowLog.h"

namespace {

using IdleInstances = std::vector<UResourceManager::Spawned>;

template <class... Args>
void LogPool(fmt::format_string<Args...> format, Args&&... args) {
    // The text is built only while logging is on. Callers write `return LogPool(...)` to log and
    // leave in one statement, which works because both sides are void.
    if (UResourceManager::IsLog) TarrowLog::Log(fmt::format(format, std::forward<Args>(args)...));
}

/// A copy, since a new instance may add items while it wakes.
void CreatePooled(UResourceItem item) {
    // A template object wins over a path. An item with neither only logs, yet CreateSome still
    // counts it as loaded, so the load can come to its end.
    if (item.prefab) return UResourceManager::Instantiate(item.prefab, item.groupName, item.key);
    if (!item.path.empty()) return UResourceManager::Instantiate(item.path, item.groupName, item.key);
    LogPool("UResourceItem中路径和预制体都为空！{0}_{1}", item.groupName, item.key);
}

struct ResourcePools : engine::System {
    ResourcePools() { Initialize(); }

    /// Forgets every item and idle instance. The per-frame step stays registered once, so that a second start-up
    /// does not create twice the instances a frame.
    void Initialize() {
        poolItems.clear();
        objPool.Clear();
        LogPool("{}缓存池初始化完成！", UResourceManager::Trans()->Name());
        UTools::UpdateList.Remove(this, &ResourcePools::OnUpdate);
        UTools::UpdateList.Add(this, &ResourcePools::OnUpdate);
    }

    // A load ends in the first frame that finds nothing to create. With 250 missing and 100 a
    // frame, the per-frame reports are 0, 0.4, 0.8 and 1, and the frame that reports 1 also ends
    // the load.
    void OnUpdate() {
        if (!startLoad) return;
        ReportProgress(UResourceCallbackType::每帧结束回调);
        if (CreateSome() > 0) return;
        startLoad = false;
        UResourceManager::OnResourceLoading.Clear();
        // The event is emptied before its handlers run, and `startLoad` is already false. A
        // handler may therefore call StartLoad again, and its new callbacks and flag survive.
        std::exchange(UResourceManager::OnResourceLoadOver, {})();
    }

    int CreateSome() {
        int created = 0;
        // Items are reached by index and looked up again at each use, because a waking instance
        // may add items and move the vector's storage, which would break a reference or iterator.
        for (std::size_t i = 0; i < poolItems.size(); ++i) {
            while (poolItems[i].loadedCount < poolItems[i].count) {
                CreatePooled(poolItems[i]);
                ReportProgress(UResourceCallbackType::每次加载回调);
                ++loadedCount;
                // Counts only what this step has made. Instances made on demand by Spawn, or
                // destroyed by Release, leave it unchanged, so a later StartLoad does not make up
                // for released ones.
                ++poolItems[i].loadedCount;
                // The limit is tested after an instance is made, so even a limit of 0 gives one a
                // frame and the load goes on.
                if (++created >= UResourceManager::maxCountPerFrame) return created;
            }
        }
        return created;
    }

    static void ReportProgress(UResourceCallbackType occasion) {
        if (UResourceManager::poolEventFrequency == occasion)
            UResourceManager::OnResourceLoading(UResourceManager::GetLoadingPercent());
    }

    /// Counts the instances still missing over all items, and starts the progress again.
    void CheckNeedLoadItem() {
        loadedCount = totalLoadCount = 0;
        // An item with more loaded than wanted adds 0 and does not offset the others: 5 wanted
        // with 2 loaded and 3 wanted with 4 loaded give 3, not 2.
        for (const UResourceItem& item : poolItems) totalLoadCount += std::max(0, item.count - item.loadedCount);
    }

    /// Null when that group and key have no list.
    IdleInstances* Idle(const std::string& groupName, const std::string& key) {
        auto* group = objPool.Find(groupName);
        IdleInstances* idle = group ? group->Find(key) : nullptr;
        // Idle instances may have been destroyed elsewhere; their empty references go first, so
        // callers can trust the list's size and its front.
        if (idle) std::erase_if(*idle, [](const auto& instance) { return !instance; });
        return idle;
    }

    std::vector<UResourceItem> poolItems;
    engine::OrderedMap<std::string, engine::OrderedMap<std::string, IdleInstances>> objPool;
    // Instances handed out and not yet returned. Destroyed ones stay as empty references until
    // GetSpawnedObjects removes them.
    IdleInstances spawnedList;
    bool startLoad = false;
    int loadedCount = 0;
    int totalLoadCount = 0;
};

ResourcePools& ThePools() {
    return engine::SystemOf<ResourcePools>();
}

void CheckDynamicInstantiate(const std::string& groupName, const std::string& key) {
    const UResourceItem* item = UResourceManager::GetPoolItemByType(groupName, key);
    if (!item) return LogPool("列表中找不到该条数据:{0}_{1}", groupName, key);
    if (!item->dynamicInstantiate) return LogPool("池中预存对象不足且不准动态生成：{0}_{1}", groupName, key);
    // The new instance goes through ReSpawn into the idle list before this returns, so Spawn can
    // look for it there at once.
    CreatePooled(*item);
}

}  // namespace

void UResourceManager::Initialize() {
    ThePools().Initialize();
}

std::vector<UResourceItem>& UResourceManager::PoolItems() {
    return ThePools().poolItems;
}

UResourceItem* UResourceManager::GetPoolItemByType(const std::string& groupName, const std::string& key) {
    // With duplicate entries for a group and key, the first one registered is the one found.
    const auto item = std::ranges::find_if(
        PoolItems(), [&](const UResourceItem& each) { return each.groupName == groupName && each.key == key; });
    return item == PoolItems().end() ? nullptr : &*item;
}

void UResourceManager::AddItemCount(const std::string& groupName, const std::string& key, int addCount) {
    UResourceItem* item = GetPoolItemByType(groupName, key);
    if (!item) return LogPool("添加数量失败，没有在库中找到键值：{}", key);
    // Only raises the target. A running load picks it up in CreateSome; once a load has ended, the
    // extra instances wait for the next StartLoad.
    item->count += addCount;
}

// Creates nothing itself: the work and both callbacks come from OnUpdate. That holds with nothing
// missing too, when the next step reports 1 and ends the load.
void UResourceManager::StartLoad(const OnResourceLoadingEventHandle& onLoadingCallback,
                                 const OnResourceLoadOverEventHandle& onLoadOverCallback, bool singleCallback) {
    if (singleCallback) {
        OnResourceLoading.Remove(onLoadingCallback);
        OnResourceLoadOver.Remove(onLoadOverCallback);
    }
    OnResourceLoading.Add(onLoadingCallback);
    OnResourceLoadOver.Add(onLoadOverCallback);
    ThePools().CheckNeedLoadItem();
    ThePools().startLoad = true;
}

float UResourceManager::GetLoadingPercent() {
    const ResourcePools& pools = ThePools();
    // The casts keep the fraction, since 1 of 4 in whole numbers would give 0. The test for 0
    // avoids a division by zero.
    return pools.totalLoadCount == 0 ? 1
                                     : static_cast<float>(pools.loadedCount) / static_cast<float>(pools.totalLoadCount);
}

void UResourceManager::Instantiate(Spawned prefab, const std::string& groupName, const std::string& key) {
    const Spawned instance = engine::Instantiate(prefab);
    // The name carries the group and key, and ReSpawn(obj) reads them back from it. A template
    // "Orb" in group "fx" with key "hit" gives "Orb TAG:fx_hit"; a change to this format must be
    // matched there.
    instance->SetName(fmt::format("{0} TAG:{1}_{2}", prefab->Name(), groupName, key));
    ReSpawn(instance, groupName, key);
}

void UResourceManager::Instantiate(const std::string& resourcesPath, const std::string& groupName,
                                   const std::string& key) {
    if (const auto prefab = engine::Resources::Load<engine::SceneObject>(resourcesPath))
        return Instantiate(prefab, groupName, key);
    LogPool("Group:{0}-Key:{1}加载Resources下{2}失败！", groupName, key, resourcesPath);
    // An empty object stands in for the resource that failed to load, so the pool still has
    // something to hand out. Its name can be parsed by ReSpawn as well.
    ReSpawn(engine::SceneObject::Create(fmt::format("ErrorSpawn:{0}_{1}", groupName, key)), groupName, key);
}

bool UResourceManager::CanSpawn(const std::string& groupName, const std::string& key) {
    const IdleInstances* idle = ThePools().Idle(groupName, key);
    return idle && !idle->empty();
}

UResourceManager::Spawned UResourceManager::Spawn(const std::string& groupName, const std::string& key) {
    ResourcePools& pools = ThePools();
    if (!CanSpawn(groupName, key)) {
        pools.Idle(groupName, key) ? LogPool("池中预存对象不足：{0}_{1}", groupName, key)
                                   : LogPool("组 {0} 中没有键名为 {1} 的缓存对象！", groupName, key);
        CheckDynamicInstantiate(groupName, key);
        // Still nothing idle means that the item is unknown, may not grow on demand, or has no
        // source to copy.
        if (!CanSpawn(groupName, key)) return nullptr;
    }
    IdleInstances& idle = *pools.Idle(groupName, key);
    // The oldest idle instance goes first. The reference is copied because the erase below removes
    // the list's own.
    const Spawned instance = idle.front();
    idle.erase(idle.begin());
    pools.spawnedList.push_back(instance);
    instance->SetActive(true);
    return instance;
}

UResourceManager::Spawned UResourceManager::DynamicSpawn(const UResourceItem& itemData) {
    // An item already registered for this group and key is kept as it is; the rest of `itemData`
    // is then ignored.
    if (!GetPoolItemByType(itemData.groupName, itemData.key)) AddPoolItem(itemData);
    return Spawn(itemData.groupName, itemData.key);
}

void UResourceManager::ReSpawn(Spawned obj) {
    if (!obj) return LogPool("回收对象为空！！！");
    const std::string name = engine::text::Replace(obj->Name(), "(Clone)", "");
    const std::size_t colon = name.rfind(':');
    // The group runs from the last colon to the first underscore after it, and the key is the
    // rest: "Orb TAG:fx_hit_big" gives "fx" and "hit_big". A group name with an underscore would
    // be split too early, so such objects need the overload with explicit names. Without a colon
    // the search starts past the end and finds nothing.
    const std::size_t separator = name.find('_', colon);
    if (separator == std::string::npos) return LogPool("回收对象Name被修改后无法解析groupName与key，请手动传递！");
    ReSpawn(obj, name.substr(colon + 1, separator - colon - 1), name.substr(separator + 1));
}

void UResourceManager::ReSpawn(Spawned obj, const std::string& groupName, const std::string& key) {
    if (!obj) return LogPool("回收对象为空！！！");
    obj->SetParent(Trans());
    obj->SetActive(false);
    // Creates the group and the list when they do not exist yet, which is how a pool's first
    // instance gets its place.
    IdleInstances& idle = ThePools().objPool[groupName][key];
    // Returning the same object twice leaves a single entry; otherwise two callers could be handed
    // the same instance.
    if (std::ranges::find(idle, obj.Get()) == idle.end()) idle.push_back(obj);
    std::erase(ThePools().spawnedList, obj.Get());
}

std::vector<UResourceManager::Spawned> UResourceManager::GetSpawnedObjects() {
    std::erase_if(ThePools().spawnedList, [](const Spawned& instance) { return !instance; });
    // The caller gets a copy, so it may return instances to the pool while it walks the result.
    return ThePools().spawnedList;
}

void UResourceManager::Release(const std::string& groupName, const std::string& key, int count) {
    if (!ThePools().objPool.Contains(groupName)) return LogPool("缓存池中没有组{}", groupName);
    IdleInstances* idle = ThePools().Idle(groupName, key);
    if (!idle) return;
    // Takes instances from the end, while Spawn takes from the front: with 5 idle and a count of
    // 2, the two added last are destroyed. Spawned instances are not touched.
    for (int released = 0; !idle->empty() && (count == 0 || released < count); ++released, idle->pop_back())
        engine::Destroy(idle->back());
    if (idle->empty()) ThePools().objPool.At(groupName).Remove(key);
}

void UResourceManager::ReleaseGroup(const std::string& groupName) {
    if (!ThePools().objPool.Contains(groupName)) return LogPool("缓存池中没有组{}", groupName);
    for (const std::string& key : ThePools().objPool.At(groupName).Keys()) Release(groupName, key);
}

void UResourceManager::ReleaseAll() {
    for (const std::string& groupName : ThePools().objPool.Keys()) ReleaseGroup(groupName);
}
