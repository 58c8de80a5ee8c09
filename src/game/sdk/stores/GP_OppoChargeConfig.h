#pragma once

#include <array>

#include "game/sdk/stores/GP_ChargeItem.h"
#include "game/tools/UTools.h"

/// The products of a store that has a list for each country.
class GP_OppoChargeConfig : public USingletonMono<GP_OppoChargeConfig> {
public:
    GP_OppoChargeConfig() { resetNames(); }
    static void Reflect(engine::Type<GP_OppoChargeConfig>& type);

    /// A country without a list of its own gets Taiwan's. The code's case matters here.
    static std::optional<GP_ChargeItem> findByChargeIndex(const std::string& code, int index);
    bool isValidCountry(const std::string& code) const;

    /// Authoring checks; they only write error lines.
    void validCharges();
    void validToGP();
    void resetNames();
    /// Writes "oppo_charge.json" to the data folder.
    void saveToLocal();

protected:
    void OnWake() override;

private:
    std::array<GPChargeConfigGroup*, 7> Groups() {
        return {&mGoupIN, &mGoupID, &mGoupTW, &mGoupVN, &mGoupTH, &mGoupPH, &mGoupMY};
    }

    std::map<std::string, const GPChargeConfigGroup*> maps;
    GPChargeConfigGroup mGoupIN{.code = "IN"};
    GPChargeConfigGroup mGoupID{.code = "ID"};
    GPChargeConfigGroup mGoupTW{.code = "TW"};
    GPChargeConfigGroup mGoupVN{.code = "VN"};
    GPChargeConfigGroup mGoupTH{.code = "TH"};
    GPChargeConfigGroup mGoupPH{.code = "PH"};
    GPChargeConfigGroup mGoupMY{.code = "MY"};
};
