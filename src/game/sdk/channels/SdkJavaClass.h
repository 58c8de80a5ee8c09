#pragma once

#include "engine/services/JavaBridge.h"

/// One Java class of the publisher's SDK. While it is not loaded, or missing, calls do nothing.
class SdkJavaClass {
public:
    /// `name` is relative to the SDK's package.
    void Load(const std::string& name);
    explicit operator bool() const { return _class != nullptr; }

    template <class... Args>
    void Call(const std::string& method, Args&&... args) const {
        if (_class) _class->Call(method, std::forward<Args>(args)...);
    }

    /// `fallback` without the class.
    template <class Result, class... Args>
    Result Ask(Result fallback, const std::string& method, Args&&... args) const {
        return _class ? _class->Call<Result>(method, std::forward<Args>(args)...) : fallback;
    }

    /// Swallows a Java exception, and answers whether the call went through.
    template <class... Args>
    bool TryCall(const std::string& method, Args&&... args) const {
        try {
            Call(method, std::forward<Args>(args)...);
            return true;
        } catch (const engine::JavaError&) {
            return false;
        }
    }

    /// Empty without the class or after a Java exception.
    template <class... Args>
    std::string TryAskText(const std::string& method, Args&&... args) const {
        try {
            return Ask(std::string(), method, std::forward<Args>(args)...);
        } catch (const engine::JavaError&) {
            return "";
        }
    }

private:
    engine::JavaHandle _class;
};
