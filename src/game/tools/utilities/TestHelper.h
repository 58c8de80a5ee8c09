#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/services/Web.h"

namespace UCommonModule {

/// The hook through which editor back ends reach a test server. No build of the game brings such a module.
struct TestHelper {
    using Answer = engine::Callback<const std::string&>;
    using Module = std::function<void(const std::string& tag, const std::string& PLAT, const engine::WebFields& datas,
                                      Answer callback)>;

    /// A test module puts its request operation here.
    static inline Module module;

    /// False when there is no module.
    static bool invoke(const std::string& tag, const std::string& PLAT, const engine::WebFields& datas,
                       Answer callback) {
        if (module) module(tag, PLAT, datas, std::move(callback));
        return module != nullptr;
    }
};

}  // namespace UCommonModule
