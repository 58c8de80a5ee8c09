#pragma once

#include <memory>
#include <string>

#include "engine/core/Log.h"

/// Shows a short message over the game.
class IToastPresenter {
public:
    virtual ~IToastPresenter() = default;

    virtual void Show(const std::string& text) = 0;
};

/// Shows nothing.
class AndroidToastPresenter : public IToastPresenter {
public:
    void Show(const std::string& /*text*/) override {}
    /// Where the platform would show the toast: on its own interface thread.
    void ShowOnUiThread(const std::string& /*text*/) {}
};

class DefaultToastPresenter : public IToastPresenter {
public:
    void Show(const std::string& text) override { engine::Log::Info("Show toast: {}", text); }
};

class ToastFactory {
public:
    std::shared_ptr<IToastPresenter> CreatePresenter() const { return std::make_shared<AndroidToastPresenter>(); }
};
