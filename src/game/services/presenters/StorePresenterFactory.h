#pragma once

#include <memory>
#include <string>

namespace StorePresenter {

/// The address of an app's page in the Android store.
std::string MarketUrl(const std::string& packageId);

/// Opens the game's own page in the platform's app store.
class IStorePresenter {
public:
    virtual ~IStorePresenter() = default;

    virtual void Present() = 0;
};

class AndroidStorePresenter : public IStorePresenter {
public:
    void Present() override;
};

class IosStorePresenter : public IStorePresenter {
public:
    void Present() override;
};

class NullStorePresenter : public IStorePresenter {
public:
    void Present() override {}
};

class StorePresenterFactory {
public:
    static std::shared_ptr<IStorePresenter> CreateStorePresenter() { return std::make_shared<AndroidStorePresenter>(); }
};

}  // namespace StorePresenter
