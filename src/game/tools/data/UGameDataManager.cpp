/*
 * Keeps items in two maps chosen by id, and announces writes. Setters go through Writable, which
 * creates what is missing, and then CheckEvent; getters go through Readable, which adds nothing. A
 * change made through a pointer from GetData is announced only if the caller runs CheckEvent.
 */
#include "game/tools/data/UGameDataManager.h"

#include "engine/core/Log.h"

UGameDataItem* UGameDataManager::GetData(int dataId, bool autoAdd) {
    // Id 999 outlasts OnStartGame, and id 1000 is cleared by it.
    auto& items = dataId < GameDatakeys::FLAG_NOT_CLEAR_GAMEING ? Items_Full : Items_Gaming;
    return autoAdd || items.contains(dataId) ? &items[dataId] : nullptr;
}

UGameDataItem& UGameDataManager::Writable(int type, int index) {
    UGameDataItem& item = *GetData(type, true);
    if (index < 0) return item;
    // Index 3 on a list of one grows it to four, which can invalidate references into the list.
    if (index >= std::ssize(item.list)) item.list.resize(index + 1);
    return item.list[index];
}

const UGameDataItem& UGameDataManager::Readable(int type, int index) {
    static const UGameDataItem missing;
    const UGameDataItem* item = GetData(type, false);
    if (!item || index >= std::ssize(item->list)) return missing;
    return index < 0 ? *item : item->list[index];
}

void UGameDataManager::addListener(int dataId, const OnEvent& evt) {
    // The tag is the same for all ids; the set below decides which changes are sent.
    UGameEventDispatcher::addListener(UGameDataChanedEvent::EVENT_TAG, evt);
    listenerDataChanged.insert(dataId);
}

void UGameDataManager::removeListener(int dataId, const OnEvent& evt) {
    UGameEventDispatcher::removeListener(UGameDataChanedEvent::EVENT_TAG, evt);
    listenerDataChanged.erase(dataId);
}

void UGameDataManager::CheckEvent(int dataId) {
    if (listenerDataChanged.contains(dataId)) {
        mDataChangedEvt.dataId = dataId;
        UGameEventDispatcher::dispatcherEvent(nullptr, &mDataChangedEvt);
    }
    if (printWhenChanged.contains(dataId)) engine::Log::Info("{} 数据发生了变化！", dataId);
}
