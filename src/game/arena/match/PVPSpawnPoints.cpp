/*
 * Hands out spawn points at random and tracks which of the match's born points are taken. A take
 * draws from the free list or, in simple-point mode, from the player points not in use, then moves
 * the point to the used list. Freeing it reverses that move.
 */
#include "game/arena/match/PVPSpawnPoints.h"

#include <algorithm>

#include "game/app/utils/RandomUtils.h"

namespace {

using Point = PVPSpawnPoints::Point;

Point DrawFrom(const std::vector<Point>& list) {
    return list.empty() ? Point() : list.at(Utils::RandomIndex(list.size()));
}

}  // namespace

// The free list copies the member `_bornPoints`, not the moved-from parameter, so `_bornPoints`
// must stay declared before `_unusedPoints`.
PVPSpawnPoints::PVPSpawnPoints(std::vector<Point> bornPoints, std::vector<Point> playerPoints, bool useSimplePoint)
    : _bornPoints(std::move(bornPoints)), _unusedPoints(_bornPoints), _useSimplePoint(useSimplePoint) {
    if (_useSimplePoint) _playerPoints = std::move(playerPoints);
}

bool PVPSpawnPoints::Has(const std::vector<Point>& list, const Point& point) {
    return std::find(list.begin(), list.end(), point) != list.end();
}

std::vector<Point> PVPSpawnPoints::GetPlayerPosList() const {
    std::vector<Point> free;
    for (const Point& point : _playerPoints) {
        if (!Has(_usedPoints, point)) free.push_back(point);
    }
    return free;
}

void PVPSpawnPoints::Hold(const Point& point) {
    // A point that is not in the free list changes neither list, so holding one twice adds no
    // duplicate.
    if (!Has(_unusedPoints, point)) return;
    std::erase(_unusedPoints, point);
    _usedPoints.push_back(point);
}

Point PVPSpawnPoints::TakeForPlayer() {
    const std::vector<Point> candidates = GetPlayerPosList();
    const Point point = _useSimplePoint && !candidates.empty() ? DrawFrom(candidates) : DrawFrom(_unusedPoints);
    if (point) Hold(point);
    return point;
}

Point PVPSpawnPoints::TakeForPlayerRelive(const Point& last) {
    const std::vector<Point> playerCandidates = GetPlayerPosList();
    std::vector<Point> others = _useSimplePoint && !playerCandidates.empty() ? playerCandidates : _unusedPoints;
    std::erase(others, last);
    const Point point = others.empty() ? last : DrawFrom(others);
    if (point) Hold(point);
    return point;
}

Point PVPSpawnPoints::TakeForOpponent() {
    const Point point = DrawFrom(_unusedPoints);
    if (point) Hold(point);
    return point;
}

void PVPSpawnPoints::Free(const Point& point) {
    if (!point) return;
    // The first check stops a repeated release from listing a point twice and doubling its chance
    // in the draw.
    if (!Has(_unusedPoints, point) && Has(_bornPoints, point)) _unusedPoints.push_back(point);
    std::erase(_usedPoints, point);
}
