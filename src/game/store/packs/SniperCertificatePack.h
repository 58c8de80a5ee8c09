#pragma once

/// The certificate that raises every win's reward while it runs.
// TODO(#12)
class SniperCertificatePack {
public:
    static bool CheckCanGetReward() { return false; }
};
