#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

/// Base of whatever the host or a test supplies once for the whole process: `Preferences::Get().GetInt("Runs")`.
///
/// A service that can be constructed as it is serves as its own default; an abstract one must be installed first.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    static T& Get() {
        if (!Slot()) {
            if constexpr (std::is_abstract_v<T>) {
                throw std::logic_error(std::string("no service is installed for ") + typeid(T).name());
            } else {
                Install<T>();
            }
        }
        return *Slot();
    }

    /// Replaces the current service. The result lives until the next Install or Uninstall.
    template <class Form = T, class... Args>
    static Form& Install(Args&&... args) {
        auto service = std::make_unique<Form>(std::forward<Args>(args)...);
        Form& installed = *service;
        Slot() = std::move(service);
        return installed;
    }

    static bool IsInstalled() { return Slot() != nullptr; }
    static void Uninstall() { Slot().reset(); }

protected:
    Service() = default;

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

}  // namespace engine
