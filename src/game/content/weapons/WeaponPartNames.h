#pragma once

/// The names of the upgradable parts. They are keys of the save document.
namespace WeaponPartNames {

inline constexpr const char* Body = "Body";
inline constexpr const char* Muzzle = "Muzzle";
inline constexpr const char* Grip = "Grip";
inline constexpr const char* Scope = "Scope";
inline constexpr const char* Clip = "Clip";
inline constexpr const char* Ammo = "Ammo";
inline constexpr const char* Silencer = "Silencer";

}  // namespace WeaponPartNames
