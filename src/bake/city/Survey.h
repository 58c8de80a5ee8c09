#pragma once

#include "bake/city/Scenery.h"
#include "bake/city/light/Tracer.h"

namespace bake::city {

/// Holds the scenery to what the city's `survey` promises missions, so that moving a tree cannot spoil one unnoticed.
class Survey {
public:
    Survey(const Recipe& survey, const Scenery& scenery);

    /// Fails unless every spot has a floor and room to stand, every vantage point sees all spots of the places it
    /// lists, and nothing solid stands on a walk or a lane.
    void Check() const;

    /// For each vantage point and place, a mark for every spot: # in sight, . hidden.
    std::string Report() const;

private:
    bool Sees(glm::vec3 eye, glm::vec3 spot) const;
    bool CanStandAt(glm::vec3 spot) const;
    void CheckRoutes(std::string_view kind, float halfWidth, std::vector<std::string>& faults) const;

    Recipe _survey;
    Tracer _solid;
    /// All that is drawn or stops a bullet.
    Tracer _opaque;
};

}  // namespace bake::city
