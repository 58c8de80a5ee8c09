#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// Lets the graphics device tell whether its copy of some data is stale, or that data is gone, while the data knows
/// nothing of the device. A copy of the data is new data.
class Revision {
public:
    Revision() = default;
    Revision(const Revision&) {}
    // Assigned data, even itself, is changed data: the counter stays its own and moves on.
    Revision& operator=(const Revision&) {  // NOLINT(bugprone-unhandled-self-assignment)
        Advance();
        return *this;
    }

    void Advance() { ++*_count; }
    /// Makes it new data, so that the device frees its copy of the old at once.
    void Renew() { _count = std::make_shared<uint32_t>(*_count + 1); }
    uint32_t Count() const { return *_count; }
    /// Its address identifies the data for as long as anyone holds it, weakly or not.
    const std::shared_ptr<uint32_t>& Identity() const { return _count; }

private:
    std::shared_ptr<uint32_t> _count = std::make_shared<uint32_t>(1);
};

}  // namespace engine
