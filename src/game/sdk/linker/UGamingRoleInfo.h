#pragma once

/// What the player plays with, as the publisher's role logs describe it. No log of this game sends one.
struct UGamingRoleInfo {
    int roleId = 0;
    int petId = 0;
    int riderId = 0;
};
