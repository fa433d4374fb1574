// A deep link, which anyone can hand the game, and the survey's token inside it.

#include "FuzzTarget.h"
#include "engine/text/StringUtils.h"
#include "services/survey/Encryptions.h"

using FuzzTarget::Expect;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The game's own key, so that the seeds are real links.
    static const std::string KEY = "5d0b7e91c3a64f28b1e9047a6cd2f385";
    const std::string_view link = FuzzTarget::Text(data, size);

    // As the game takes a link apart: the query after '?', then the token after '='.
    const auto query = StringUtils::Split(link, '?');
    if (query.size() < 2 || query[1].find("token") == std::string_view::npos)
        return 0;
    const auto token = StringUtils::Split(query[1], '=');
    if (token.size() < 2)
        return 0;
    if (const auto playerId = Encryptions::DecryptToString(token[1], KEY))
        Expect(Encryptions::DecryptToString(Encryptions::EncryptToHex(*playerId, KEY), KEY) == playerId,
               "a token that was read is made again the same");
    return 0;
}
