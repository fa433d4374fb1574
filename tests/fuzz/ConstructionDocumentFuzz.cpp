// The construction document, as the content host or the stored copy may give it.

#include "FuzzTarget.h"
#include "GameDocumentInput.h"
#include "workshop/construction/ConstructionDocument.h"

#include <nlohmann/json.hpp>

using FuzzTarget::Expect;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto document = FuzzTarget::ReadGameDocument(data, size);
    if (!document)
        return 0;
    // Fresh limits for each input, so nothing that Apply sets in them carries over.
    TimeWarpLimits limits;
    ConstructionDocument::Apply(*document, limits);
    Expect(!GameDesign::OFFLINE_CASH_MULTIPLIER.value().empty() &&
               !GameDesign::OFFLINE_CASH_TIME.value().empty(),
           "both tables have a first row");
    // The tables outlive this call. Rows left in them could satisfy the check above for a later
    // document that fills neither table.
    GameDesign::OFFLINE_CASH_MULTIPLIER.reset();
    GameDesign::OFFLINE_CASH_TIME.reset();
    return 0;
}
