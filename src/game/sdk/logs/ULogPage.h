#pragma once

#include <mutex>

#include "engine/scene/Component.h"

/// On a screen's root: while it is enabled, purchases are logged as coming from this page.
class ULogPage : public engine::Component {
public:
    static void Reflect(engine::Type<ULogPage>& type);

    int pageId = 0;
    std::string CN_Name;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The open pages, in the order they were opened.
class ULogPageManager {
public:
    static inline bool isNewSDK = false;

    static ULogPageManager& Instance();

    /// -1 before the first page, and 0 once all are closed.
    int TopPageId() const;
    int curTopPage() const { return TopPageId(); }
    void Add(int pageId);
    void Remove(int pageId);

    // Hooks of the page log that this SDK does not use.
    void SetMapId() {}
    void Flush() {}
    void SendPageShownLog() {}
    void OnApplicationPause(bool /*paused*/) {}

private:
    /// The one lock of the log layer: the list may be changed from any thread.
    mutable std::mutex _pagesLock;
    std::vector<int> pages;
    int _curTopPage = -1;
};
