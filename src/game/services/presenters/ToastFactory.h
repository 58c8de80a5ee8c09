#pragma once

#include <memory>
#include <string>

class IToastPresenter {
public:
    virtual ~IToastPresenter() = default;
    virtual void Show(const std::string&) {}
};

/// Makes the platform's presenter of short messages.
// TODO(#13)
class ToastFactory {
public:
    std::shared_ptr<IToastPresenter> CreatePresenter() const { return std::make_shared<IToastPresenter>(); }
};
