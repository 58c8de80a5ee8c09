#pragma once

/// The system's notification settings.
class ISettingsPresenter {
public:
    virtual ~ISettingsPresenter() = default;

    virtual void Present() = 0;
    virtual bool HasRejectedNotifications() = 0;
};
