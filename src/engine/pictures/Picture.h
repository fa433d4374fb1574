#pragma once

#include <string>

// Names something that the Icon control can draw: one of our icons ("cash"), a file that ships with the game
// ("vehicles/PanzerI.png") or a local URL. Empty means no picture.
using Picture = std::string;
