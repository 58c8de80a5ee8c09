#pragma once

/// Opens the system's notification settings, and knows whether the player has refused notifications.
class ISettingsPresenter {
public:
    virtual ~ISettingsPresenter() = default;

    virtual void Present() = 0;
    virtual bool HasRejectedNotifications() const = 0;
};

class NullSettingsPresenter : public ISettingsPresenter {
public:
    void Present() override {}
    bool HasRejectedNotifications() const override { return false; }
};
