/*
 * Joins an address and up to two optional texts into one mailto link, passing each through the
 * same escaping.
 */
#pragma once

#include "engine/text/StringUtils.h"

#include <string>

// A blank subject or message is left out.
inline std::string MailLink(std::string_view email, std::string_view subject, std::string_view message)
{
    std::string link = "mailto:" + StringUtils::EscapeMailString(email);
    const bool hasSubject = !StringUtils::IsBlank(subject);
    if (hasSubject)
        link += "?subject=" + StringUtils::EscapeMailString(subject);
    // Without a subject the message is the first parameter, so it takes "?".
    if (!StringUtils::IsBlank(message))
        link += (hasSubject ? "&body=" : "?body=") + StringUtils::EscapeMailString(message);
    return link;
}
