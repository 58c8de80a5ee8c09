#pragma once

#include <memory>

namespace StorePresenter {
class IStorePresenter {
public:
    virtual ~IStorePresenter() = default;
    virtual void Present() {}
};
}  // namespace StorePresenter

namespace StorePresenter {

/// Makes the presenter of the game's store page.
// TODO(#13)
class StorePresenterFactory {
public:
    static std::shared_ptr<IStorePresenter> CreateStorePresenter() { return std::make_shared<IStorePresenter>(); }
};

}  // namespace StorePresenter
