// The photo of the camera levels: one picture in the writable folder, replaced by each capture.
#pragma once

#include "engine/platform/Engine.hpp"

#include <string>

inline constexpr const char* kGalleryImageName = "GalleryImageName.png";

inline std::string galleryImagePath() { return eng::Engine::current()->files().writablePath() + kGalleryImageName; }
