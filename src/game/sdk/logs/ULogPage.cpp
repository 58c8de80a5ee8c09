/*
 * Keeps the list of open pages in step with the page components: enabling one pushes its id,
 * disabling one takes it off, and the cached top id is renewed under the same lock.
 */
#include "game/sdk/logs/ULogPage.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(ULogPage);

void ULogPage::Reflect(engine::Type<ULogPage>& type) {
    type.Field("pageId", &ULogPage::pageId).Field("CN_Name", &ULogPage::CN_Name);
}

void ULogPage::OnEnable() {
    if (pageId < 1) return engine::Log::Error("{} 的界面ID设置为非正数，请检查预制体脚本设置", Object().Name());
    ULogPageManager::Instance().Add(pageId);
}

void ULogPage::OnDisable() {
    if (pageId > 0) ULogPageManager::Instance().Remove(pageId);
}

ULogPageManager& ULogPageManager::Instance() {
    static ULogPageManager instance;
    return instance;
}

int ULogPageManager::TopPageId() const {
    const std::scoped_lock lock(_pagesLock);
    return _curTopPage;
}

void ULogPageManager::Add(int pageId) {
    const std::scoped_lock lock(_pagesLock);
    pages.push_back(pageId);
    _curTopPage = pageId;
}

void ULogPageManager::Remove(int pageId) {
    const std::scoped_lock lock(_pagesLock);
    if (const auto page = std::ranges::find(pages, pageId); page != pages.end()) pages.erase(page);
    // With 3 and then 7 open, closing 3 keeps 7 on top, while closing 7 falls back to 3.
    _curTopPage = pages.empty() ? 0 : pages.back();
}
