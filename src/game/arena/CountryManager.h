#pragma once

#include "engine/scene/Component.h"

enum class PVPGrade;

/// The arena's fixed content: countries, grades, levels and rewards.
// TODO(#15)
class CountryManager : public engine::Component {
public:
    static engine::Ref<CountryManager> Instance() { return engine::FindComponent<CountryManager>(); }

    int GetPVPGradeIndex(PVPGrade) const { return 0; }
    std::string GetPVPGradeName(PVPGrade) const { return {}; }
    std::string GetPVPGradeItemName(PVPGrade) const { return {}; }
};
