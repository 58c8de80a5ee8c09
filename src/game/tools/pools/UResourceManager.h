#pragma once

#include "game/tools/UTools.h"
#include "game/tools/pools/UResourcePool.h"

/// Progress is reported once a frame, or after every instance.
enum class UResourceCallbackType { 每帧结束回调, 每次加载回调 };

/// A pool of scene objects by group and key, filled a few instances a frame.
class UResourceManager : public Singleton<UResourceManager> {
public:
    static constexpr const char* TypeName = "UResourceManager";
    using Spawned = engine::Ref<engine::SceneObject>;

    static inline int maxCountPerFrame = 100;
    static inline bool IsLog = true;
    static inline UResourceCallbackType poolEventFrequency = UResourceCallbackType::每帧结束回调;
    using OnResourceLoadingEventHandle = engine::Callback<float>;
    using OnResourceLoadOverEventHandle = engine::Callback<>;
    /// Progress from 0 to 1. Both are cleared when the loading ends.
    static inline engine::Event<float> OnResourceLoading;
    static inline engine::Event<> OnResourceLoadOver;

    /// Empties the item list and the idle pools (the first use of the manager does so too); instances already made
    /// stay where they are.
    static void Initialize();
    static std::vector<UResourceItem>& PoolItems();
    static void AddPoolItem(const UResourceItem& item) { PoolItems().push_back(item); }
    static void AddItemCount(const std::string& groupName, const std::string& key, int addCount);
    /// Null when there is none; valid until the next item is added.
    static UResourceItem* GetPoolItemByType(const std::string& groupName, const std::string& key);

    /// With `singleCallback`, callbacks that are present already are not added again.
    static void StartLoad(const OnResourceLoadingEventHandle& onLoadingCallback,
                          const OnResourceLoadOverEventHandle& onLoadOverCallback, bool singleCallback = true);
    /// 1 when nothing was missing.
    static float GetLoadingPercent();

    static bool CanSpawn(const std::string& groupName, const std::string& key);
    /// Empty when none is idle and no more may be made.
    static Spawned Spawn(const std::string& groupName, const std::string& key);
    /// Registers the item first if need be.
    static Spawned DynamicSpawn(const UResourceItem& itemData);
    /// Takes an instance back. Without group and key it reads them from the instance's name.
    static void ReSpawn(Spawned obj);
    static void ReSpawn(Spawned obj, const std::string& groupName, const std::string& key);
    static std::vector<Spawned> GetSpawnedObjects();

    /// Makes one idle instance.
    static void Instantiate(Spawned prefab, const std::string& groupName, const std::string& key);
    static void Instantiate(const std::string& resourcesPath, const std::string& groupName, const std::string& key);

    /// Destroys that many idle instances, or all of them for 0.
    static void Release(const std::string& groupName, const std::string& key, int count = 0);
    static void ReleaseGroup(const std::string& groupName);
    static void ReleaseAll();
};
