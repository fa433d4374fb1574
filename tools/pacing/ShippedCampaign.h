#pragma once

#include "campaign/data/CampaignData.h"

#include <filesystem>

// Reads the campaign from a bundle as the game does: the root, the document, and each container followed by
// the document's levels. It fills GameDesign's campaign values and offline tables on the way.
CampaignData LoadShippedCampaign(const std::filesystem::path& bundle,
                                 const std::string& documentName = "marrowfield_campaign.json");
