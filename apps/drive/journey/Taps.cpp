/*
 * Finds buttons in the live scene by path or by name and taps them at the point TouchPointOf
 * gives. Waiting and tapping are separate steps: Tap polls CanTap through the session, then leaves
 * the tap to TapIfThere, which looks the object up again. Popups are cleared in rounds, each a
 * pause followed by at most one dismissal, until several rounds in a row find nothing to dismiss.
 */
#include "apps/drive/journey/Taps.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "apps/play/ScenePaths.h"
#include "engine/input/InputDevice.h"

namespace drive {
namespace journey {
namespace {

using engine::Ref;
using engine::SceneObject;

/// The buttons that close a popup without spending anything, most welcome first.
constexpr const char* DismissingButtons[] = {"Collect", "Equip", "Tap", "Skip", "Close", "Cancel", "Decline", "Ok"};

/// Taps the most welcome of the buttons that would close a popup; false when none can be tapped.
bool TapAwayAPopup(Session& session) {
    std::optional<engine::Vector2> best;
    size_t bestRank = std::size(DismissingButtons);
    for (const auto& root : SceneObject::Roots()) {
        root->ForEachInTree([&](SceneObject& object) {
            // A name outside the list gets rank 8, the list's size, which is never below bestRank,
            // so it drops out at once. An equal rank drops out too, so the first of two buttons
            // with the same name wins.
            const auto rank = std::ranges::find(DismissingButtons, object.Name()) - std::begin(DismissingButtons);
            if (static_cast<size_t>(rank) >= bestRank || object.Path().find("/Popups/") == std::string::npos) return;
            if (!IsVisible(object)) return;
            if (const auto point = TouchPointOf(object)) {
                best = point;
                bestRank = rank;
            }
        });
    }
    if (best) {
        session.Tap(*best);
        return true;
    }
    // An offer without a close button of its own goes away with the back key.
    bool offer = false;
    for (const auto& root : SceneObject::Roots()) {
        root->ForEachInTree([&](SceneObject& object) {
            const SceneObject* parent = object.Parent();
            // Once an offer is found, the rest of the walk does nothing.
            if (offer || !parent || parent->Name() != "Popups" || !IsVisible(object)) return;
            offer = TouchPointOf(object).has_value();
        });
    }
    if (!offer) return false;
    PressBack();
    session.RunFrames(3);
    return true;
}

}  // namespace

bool TapIfThere(Session& session, const std::string& path) {
    const Ref<SceneObject> object = FindVisible(path);
    if (!object) return false;
    const auto point = TouchPointOf(*object);
    if (!point) return false;
    session.Tap(*point);
    return true;
}

bool CanTap(const std::string& path) {
    const Ref<SceneObject> object = FindVisible(path);
    return object && TouchPointOf(*object);
}

std::string Touchable() {
    std::string listing;
    for (const auto& root : SceneObject::Roots()) {
        root->ForEachInTree([&](SceneObject& object) {
            if (object.Name().empty() || !IsVisible(object) || !TouchPointOf(object)) return;
            // An object whose parent can be touched as well is left out, so the parts of one
            // button do not each add a line.
            if (const SceneObject* parent = object.Parent(); parent && TouchPointOf(*parent)) return;
            listing += "\n  " + object.Path();
        });
    }
    return listing;
}

void Tap(Session& session, const std::string& path, float seconds) {
    try {
        session.RunUntil([&] { return CanTap(path); }, path + " cannot be tapped", seconds);
    } catch (const std::runtime_error& error) {
        // The listing is made here, after the wait has failed, so it shows the screen the journey
        // is stuck on.
        throw std::runtime_error(std::string(error.what()) + "; on the screen:" + Touchable());
    }
    TapIfThere(session, path);
}

void PressBack() {
    engine::InputDevice::Current().PressKey(engine::Key::Escape);
    engine::InputDevice::Current().ReleaseKey(engine::Key::Escape);
}

void ClearPopups(Session& session) {
    constexpr int QuietRounds = 3;
    constexpr int MostRounds = 60;
    // A dismissal sets quiet back to 0. With popups in rounds 0 and 3 only, the count runs 0, 1,
    // 2, 0, 1, 2, 3, and the loop ends after round 6.
    for (int round = 0, quiet = 0; quiet < QuietRounds; ++round) {
        // A popup that reopens whenever it is closed would keep the loop going forever without
        // this limit.
        if (round == MostRounds) throw std::runtime_error("popups keep coming");
        session.RunSeconds(0.5f);
        quiet = TapAwayAPopup(session) ? 0 : quiet + 1;
    }
}

}  // namespace journey
}  // namespace drive
