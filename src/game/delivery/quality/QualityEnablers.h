#pragma once

#include "engine/scene/Component.h"

class Quality;

/// Switches something on its object when it wakes and whenever the quality level changes.
class QualityEnablerBase : public engine::Component {
protected:
    void OnWake() override;
    virtual void UpdateQuality(const Quality& quality) = 0;
};

class QualityAudioAmbientEnabler : public QualityEnablerBase {
protected:
    void UpdateQuality(const Quality& quality) override;
};

class QualityAudioDspEnabler : public QualityEnablerBase {
protected:
    void UpdateQuality(const Quality& quality) override;
};

class QualityLevelFogEnabler : public QualityEnablerBase {
protected:
    void UpdateQuality(const Quality& quality) override;
};
