#pragma once

#include "game/tools/pools/TarrowBasePool.h"
#include "game/tools/pools/TarrowInstanceMono.h"

/// Hands out an inactive copy, or makes another. Deactivating an object gives it back.
class TarrowObjPool : public TarrowBasePool<engine::SceneObject> {
public:
    /// Empty without a template.
    engine::Ref<engine::SceneObject> Show() override;
};

/// Spawns effects by resource path, with a pool for each. Poses are local.
class TarrowResources : public TarrowInstanceMono<TarrowResources> {
public:
    using Spawned = engine::Ref<engine::SceneObject>;

    Spawned Show(const std::string& pathName);
    Spawned Show(const std::string& pathName, engine::Vector3 pos);
    Spawned Show(const std::string& pathName, engine::Vector3 pos, engine::Quaternion rot);
    Spawned Show(const std::string& pathName, engine::SceneObject* parentTrans, engine::Vector3 pos,
                 engine::Quaternion rot, engine::Vector3 scale);
    /// Forgets what it has spawned.
    void Clear() { poolDic.clear(); }
    /// Destroys what it has spawned.
    void Delete();

protected:
    void OnDestroy() override;

private:
    std::map<std::string, TarrowObjPool> poolDic;
};
