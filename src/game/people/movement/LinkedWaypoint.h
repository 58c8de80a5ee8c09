#pragma once

#include <optional>

#include "game/people/movement/GroundPoint.h"

/// A node of the net that strolling people walk.
class LinkedWaypoint : public GroundPoint {
public:
    using List = std::vector<engine::Ref<LinkedWaypoint>>;

    static void Reflect(engine::Type<LinkedWaypoint>& type);

    /// A random neighbour; empty when there is none.
    engine::Ref<LinkedWaypoint> Next() const;
    /// The same among those that the player could turn to see when this was first asked.
    engine::Ref<LinkedWaypoint> NextInView();

    List& GoToList() { return _canGoTo; }
    void RemoveFromGotoList(const LinkedWaypoint* waypoint);
    /// For editing: takes this waypoint out of its neighbours' lists.
    void Unlink();

protected:
    void OnFirstFrame() override;

private:
    List _canGoTo;
    std::optional<List> _canGoInView;
};
