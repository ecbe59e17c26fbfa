/*
 * Builds resource paths from a fixed prefix and a short name, and loads the sprite at such a path.
 * The roots stop in the middle of a file name, so a caller passes only the rest:
 * `SkinPath("CloseCircle")` gives "Sprites/UI/V4/Skin/UI4_CloseCircle".
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/io/resources.h"
#include "engine/render/sprite.h"
#include "ui/screen/layer.h"

namespace cindervale::ui {

inline constexpr std::string_view IconRoot = "Sprites/UI/V4/UI4_Icon_";
inline constexpr std::string_view OrnamentRoot = "Sprites/UI/V4/UI4_Ornament_";
inline constexpr std::string_view SkinRoot = "Sprites/UI/V4/Skin/UI4_";
inline constexpr std::string_view FeatureRoot = "Sprites/UI/V4/Feature/UI4_";
// Complete paths, to be given to `LoadSprite` without a name behind them.
inline constexpr std::string_view PawPatternPath = "Sprites/UI/V4/UI4_PawPattern";
inline constexpr std::string_view SolidPath = "Sprites/UI/V4/UI4_Solid";
inline constexpr std::string_view StarPath = "Sprites/UI/V3/UI3_Icon_Star";

inline std::string IconPath(std::string_view name) { return std::string(IconRoot).append(name); }
inline std::string OrnamentPath(std::string_view name) { return std::string(OrnamentRoot).append(name); }
inline std::string SkinPath(std::string_view name) { return std::string(SkinRoot).append(name); }
inline std::string FeaturePath(std::string_view name) { return std::string(FeatureRoot).append(name); }
// Not the same place as `IconPath`: these names follow "Sprites/UI/V4/Feature/UI4_Icon_", those
// follow "Sprites/UI/V4/UI4_Icon_".
inline std::string FeatureIconPath(std::string_view name) { return FeaturePath("Icon_").append(name); }
/// The pictures of skins and of pets, 0 to 11.
inline std::string CatSkinPath(int index) { return FeaturePath(Format("CatSkin_{0:00}", index)); }

/// Null, and logged as missing, when there is no such picture.
inline std::shared_ptr<Sprite> LoadSprite(std::string_view path) { return Resources::Load<Sprite>(path); }

}  // namespace cindervale::ui
