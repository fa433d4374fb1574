#pragma once

#include "content/kit/Model.h"
#include "content/render/Image.h"

// The pictures that the game shows of a model.

inline constexpr int PART_ICON_SIZE = 128;

Image PartIcon(const Model::Part& part);
Image VehicleIcon(const Model& model);

// Seen from above, nose up, on equal squares. The turret's pivot is at the centre of its picture.
struct BattlePictures {
    Image hull, turret;
    // Shares of the square's side: the pivot from the hull picture's left and top, and from there to the
    // muzzle.
    double pivotX, pivotY, muzzle;
};
BattlePictures DrawForBattle(const Model& model, int size);
