/*
 * Tests by casting rays whether the finished city plays as its recipe demands. Check covers
 * standing room, the views from vantages and the width of routes, and fails with all the faults at
 * once. Report lists what each vantage sees and judges nothing. Two tracers serve them: one has
 * only the collision mesh, for floors and routes, and the other adds the visible near meshes and
 * clutter, for sight and elbow room.
 */
#include "bake/city/Survey.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

namespace bake::city {

namespace {

constexpr glm::vec3 Upright(0.0f, 1.0f, 0.0f);
constexpr float ChestHeight = 1.2f;
constexpr float HeadHeight = 1.7f;
constexpr float BodyRadius = 0.4f;
constexpr float CarHalfWidth = 1.1f;

Mesh EverythingOpaque(const Scenery& scenery) {
    Mesh mesh = scenery.collision;
    for (const Piece& piece : scenery.pieces) mesh.Append(piece.near.mesh);
    for (const auto& [cell, piece] : scenery.clutter) mesh.Append(piece.near.mesh);
    return mesh;
}

std::string Written(glm::vec3 point) {
    return fmt::format("[{:g}, {:g}, {:g}]", point.x, point.y, point.z);
}

}  // namespace

Survey::Survey(const Recipe& survey, const Scenery& scenery)
    : _survey(survey), _solid(scenery.collision), _opaque(EverythingOpaque(scenery)) {}

void Survey::Check() const {
    // Faults are gathered rather than thrown one by one, so a single bake shows everything to be
    // mended.
    std::vector<std::string> faults;
    for (const auto& [name, spots] : _survey["places"].Fields()) {
        for (const Recipe& spot : spots.Items()) {
            if (!CanStandAt(spot.Vec3()))
                faults.push_back(fmt::format("nobody can stand at {} in {}", Written(spot.Vec3()), name));
        }
    }
    for (const auto& [name, vantage] : _survey["vantages"].Fields()) {
        for (const Recipe& place : vantage.Items("sees")) {
            for (const Recipe& spot : _survey["places"][place.Text()].Items()) {
                if (!Sees(vantage.Vec3("eye"), spot.Vec3()))
                    faults.push_back(fmt::format("{} does not see {} in {}", name, Written(spot.Vec3()), place.Text()));
            }
        }
    }
    CheckRoutes("walks", BodyRadius, faults);
    CheckRoutes("lanes", CarHalfWidth, faults);
    if (!faults.empty()) _survey.Fail(fmt::format("{}", fmt::join(faults, "\n  ")));
}

std::string Survey::Report() const {
    std::string report;
    for (const auto& [name, vantage] : _survey["vantages"].Fields()) {
        report += name + "\n";
        for (const auto& [place, spots] : _survey["places"].Fields()) {
            std::string marks;
            for (const Recipe& spot : spots.Items()) marks += Sees(vantage.Vec3("eye"), spot.Vec3()) ? '#' : '.';
            // A place of which no spot is seen is left out, to keep the report short. Otherwise
            // each spot has its mark in order, as in "#.#".
            if (marks.find('#') == std::string::npos) continue;
            // The distance is that to the first spot of the place, even if that one is hidden.
            report += fmt::format("  {:<18}{:4.0f} m  {}\n", place,
                                  glm::distance(vantage.Vec3("eye"), spots.Items()[0].Vec3()), marks);
        }
    }
    return report;
}

bool Survey::Sees(glm::vec3 eye, glm::vec3 spot) const {
    // Both chest and head must be in clear view, so a spot behind something that hides either of
    // them does not count as seen.
    return _opaque.IsClearBetween(eye, spot + Upright * ChestHeight) &&
           _opaque.IsClearBetween(eye, spot + Upright * HeadHeight);
}

bool Survey::CanStandAt(glm::vec3 spot) const {
    constexpr float Tolerance = 0.15f;
    // The ray falls from head height, so it should travel 1.7 to the floor. A floor 0.1 too high
    // gives 1.6 and passes, one 0.2 too high fails, and so does a low ceiling or a hole.
    const auto floor = _solid.Cast(spot + Upright * HeadHeight, -Upright);
    if (!floor || std::abs(floor->distance - HeadHeight) > Tolerance) return false;
    const glm::vec3 knees = spot + Upright * 0.4f;
    // Two crossed lines at knee height, each 0.8 long, must be free. They are tested against the
    // visible meshes too, so a prop without collision also blocks a spot.
    return std::ranges::all_of(std::array{glm::vec3(BodyRadius, 0, 0), glm::vec3(0, 0, BodyRadius)},
                               [&](glm::vec3 reach) { return _opaque.IsClearBetween(knees - reach, knees + reach); });
}

void Survey::CheckRoutes(std::string_view kind, float halfWidth, std::vector<std::string>& faults) const {
    for (const auto& [name, route] : _survey[kind].Fields()) {
        const std::vector<Recipe> points = route.Items();
        for (size_t i = 1; i < points.size(); ++i) {
            // The rays run half a unit above the route, so kerbs and other low things do not block
            // it.
            const glm::vec3 from = points[i - 1].Vec3() + Upright * 0.5f;
            const glm::vec3 span = points[i].Vec3() - points[i - 1].Vec3();
            // Two neighbouring points must differ, as a span of no length has no heading.
            const glm::vec3 heading = glm::normalize(span);
            // Five parallel rays cover the width: for a walk they lie at -0.4, -0.2, 0, 0.2 and
            // 0.4 from the middle. Something thinner than the gaps can slip between them.
            for (const float side : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
                const auto hit =
                    _solid.Cast(from + glm::cross(Upright, heading) * halfWidth * side, heading, glm::length(span));
                if (!hit) continue;
                faults.push_back(
                    fmt::format("{}.{} is blocked at {}", kind, name, Written(glm::round(_solid.At(*hit).position))));
                // One fault is enough for a stretch, since its other rays would mostly hit the
                // same thing.
                break;
            }
        }
    }
}

}  // namespace bake::city
