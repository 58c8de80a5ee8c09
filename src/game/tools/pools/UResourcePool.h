#pragma once

#include "engine/scene/Component.h"

/// One pooled template, given as an object or else by its resource path.
struct UResourceItem {
    static void Reflect(engine::Type<UResourceItem>& type);

    std::string groupName;
    std::string key;
    engine::Ref<engine::SceneObject> prefab;
    std::string path;
    /// The instances wanted.
    int count = 0;
    /// More may be made when none is idle.
    bool dynamicInstantiate = false;
    int loadedCount = 0;
};

/// Lists what the resource manager is to make ahead of time. Once awake, its list is the manager's.
class UResourcePool : public engine::Component {
public:
    static void Reflect(engine::Type<UResourcePool>& type);

    std::vector<UResourceItem>& GetInspectorPoolItems();
    void AddInspectorPoolItem(const UResourceItem& item) { GetInspectorPoolItems().push_back(item); }
    std::vector<UResourceItem> GetInspectorItemsByGroup(const std::string& groupName);

protected:
    void OnWake() override;

private:
    int maxCountPerFrame = 100;
    bool isLog = true;
    std::vector<UResourceItem> poolItems;
    /// How an editor lists an entry: 0 by its template object, 1 by its path.
    int showType = 0;
};
