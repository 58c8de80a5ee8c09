#pragma once

#include "engine/scene/Component.h"

class NPCarPath;

/// A node of a road graph, whose links run one way.
class NPCarPathNode : public engine::Component {
public:
    using List = std::vector<engine::Ref<NPCarPathNode>>;

    static void Reflect(engine::Type<NPCarPathNode>& type);

    const List& NextNodes() const { return _nexts; }
    bool IsEndNode() const { return _nexts.empty(); }
    bool IsEntryNode() const { return _previous.empty(); }
    /// No node of a running game is ever switched off for the editor.
    static constexpr bool EditorDisabled() { return false; }
    engine::Ref<NPCarPathNode> RandomNext() const { return PickFrom(_nexts); }
    /// Empty for an empty list.
    static engine::Ref<NPCarPathNode> PickFrom(const List& nodes);
    /// Towards its first successor; zero without one.
    engine::Vector3 Forward() const;
    engine::Ref<NPCarPath> Path() const;

    /// Keeps further cars from being placed here for a while; they may still drive through.
    void SetCoolDown();
    bool IsOnCoolDown() const { return _coolDownTime > 0; }

    // Editing the graph.
    void AddNext(NPCarPathNode* node);
    void AddPrevious(NPCarPathNode* node);
    void RemoveNext(NPCarPathNode* node);
    void RemovePrevious(NPCarPathNode* node);
    void DisconnectNext();
    void DisconnectPrevious();
    void DisconnectAll();
    /// Links each predecessor straight to each successor.
    void ConnectThru();

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    List _nexts;
    List _previous;
    /// Seconds of game time still to run.
    float _coolDownTime = 0;
};
