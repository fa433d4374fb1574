/*
 * Joins host and path, dropping one trailing slash from the host because the path brings its own.
 */
#include "engine/downloads/ContentHost.h"

#include "engine/Engine.h"
#include "engine/files/Files.h"

std::string ContentHost::Url(std::string_view path)
{
    std::string host = Engine::Get().settings.Get("content_host");
    if (host.empty())
        host = Files::Url(Files::Bundle() / "host");
    if (host.ends_with('/'))
        host.pop_back();
    return host.append(path);
}
