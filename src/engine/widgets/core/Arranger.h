#pragma once

namespace engine {

/// For a component that places objects by the size or number of others. While it is enabled, `Arrange` runs before
/// drawing whenever the interface's layout changed; deeper objects come first.
class Arranger {
public:
    virtual void Arrange() = 0;

protected:
    ~Arranger() = default;
};

}  // namespace engine
