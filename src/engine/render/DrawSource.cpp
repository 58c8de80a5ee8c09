#include "engine/render/DrawSource.h"

#include <vector>

namespace engine {
namespace {

/// A source that leaves makes a gap, so that callbacks may switch sources on and off while the list is walked.
struct SourceList {
    std::vector<DrawSource*> slots;
    size_t gaps = 0;
    int walkers = 0;

    template <class Visit>
    void ForEach(Visit visit) {
        const std::unique_ptr<int, void (*)(int*)> walking(&++walkers, [](int* count) { --*count; });
        for (size_t i = 0; i < slots.size(); ++i) {
            if (slots[i]) visit(*slots[i]);
        }
    }
};

SourceList& Sources() {
    // Never freed: sources held by statics leave it while the program exits.
    static auto& sources = *new SourceList;
    return sources;
}

}  // namespace

void DrawSource::PrepareAll(const View& view) {
    Sources().ForEach([&](DrawSource& source) { source.Prepare(view); });
}

void DrawSource::SubmitAll(DrawList& list, const View& view) {
    Sources().ForEach([&](DrawSource& source) { source.Submit(list, view); });
}

void DrawSource::FinishFrame() {
    Sources().ForEach([](DrawSource& source) { source.OnFrameDrawn(); });
}

void DrawSource::SetDrawn(bool drawn) {
    if (drawn == (_slot != NoSlot)) return;
    SourceList& sources = Sources();
    if (drawn) {
        _slot = sources.slots.size();
        sources.slots.push_back(this);
        return;
    }
    sources.slots[_slot] = nullptr;
    _slot = NoSlot;
    if (++sources.gaps * 2 > sources.slots.size() && sources.walkers == 0) CloseGaps();
}

void DrawSource::CloseGaps() {
    SourceList& sources = Sources();
    std::erase(sources.slots, nullptr);
    sources.gaps = 0;
    for (size_t i = 0; i < sources.slots.size(); ++i) sources.slots[i]->_slot = i;
}

}  // namespace engine
