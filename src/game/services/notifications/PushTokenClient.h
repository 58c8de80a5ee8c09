#pragma once

#include "engine/scene/Component.h"

/// The settings of the service that would register the device for pushes. Nothing is ever sent to it.
class PushTokenClient : public engine::Component {
public:
    static std::string BaseUrl();
    static std::string ConsumerKey();
    static std::string ConsumerSecret();

    const std::string& TokenStateDebug() const { return _tokenState; }

protected:
    void OnFirstFrame() override { _tokenState = "Not sent"; }

private:
    std::string _tokenState;
};
