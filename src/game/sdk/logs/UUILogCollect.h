/*
 * Holds a log listener from the first frame until destruction; Instance gives the component that
 * woke last.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

/// On test builds, copies the log's errors to a file.
class UUILogCollect : public engine::Component {
public:
    static engine::Ref<UUILogCollect> Instance() { return _instance; }

    void ParseLog(const std::string& condition, const std::string& stackTrace, engine::LogLevel type);
    static void WriteToFile(const std::string& message);

    bool NeedSendToServer = true;

protected:
    void OnWake() override { _instance = this; }
    void OnFirstFrame() override;
    void OnDestroy() override { engine::Log::RemoveListener(_listener); }

private:
    static inline engine::Ref<UUILogCollect> _instance;

    // Handle from AddListener. OnDestroy gives it back because the listener captures this object.
    int _listener = 0;
    bool _parsing = false;
};
