#pragma once

#include "support/LoopbackServer.h"
#include "support/SceneTest.h"

// A base of its own, since the engine needs the server's address.
struct WithContentHost {
    Settings HostedSettings() const
    {
        Settings settings = DefaultSettings();
        settings.Set("content_host", host.Url());
        return settings;
    }

    LoopbackServer host;
};

// A scene whose content host is a server on loopback, with nothing on it yet.
class HostedSceneTest : protected WithContentHost, public SceneTest {
protected:
    using Answer = LoopbackServer::Answer;
    using enum LoopbackServer::Manner;

    HostedSceneTest() : SceneTest(HostedSettings()) {}
};
