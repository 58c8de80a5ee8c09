#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

/// Which spawn points of a match's set are free and which are held by a living fighter.
class PVPSpawnPoints {
public:
    using Point = engine::Ref<engine::SceneObject>;

    /// With `useSimplePoint` the player spawns on the player points, otherwise on free opponent points.
    PVPSpawnPoints(std::vector<Point> bornPoints, std::vector<Point> playerPoints, bool useSimplePoint);

    /// The player points that nobody holds, in their order.
    std::vector<Point> GetPlayerPosList() const;
    /// Takes a point for the player's first spawn. None only when no point is free.
    Point TakeForPlayer();
    /// Takes a point for a relive of the player other than `last`, or `last` again when there is no other.
    Point TakeForPlayerRelive(const Point& last);
    /// Takes a free opponent point; none when every one is held.
    Point TakeForOpponent();
    /// A dead fighter leaves its point: an opponent point becomes free again, a player point never does.
    void Free(const Point& point);

    const std::vector<Point>& Unused() const { return _unusedPoints; }
    const std::vector<Point>& Used() const { return _usedPoints; }

private:
    static bool Has(const std::vector<Point>& list, const Point& point);
    void Hold(const Point& point);

    std::vector<Point> _bornPoints;
    std::vector<Point> _unusedPoints;
    std::vector<Point> _usedPoints;
    std::vector<Point> _playerPoints;
    bool _useSimplePoint;
};
