#pragma once

#include "support/LoopbackServer.h"
#include "support/SceneTest.h"

// A base of its own, since the engine needs the server's address: the settings name it as the host of one
// kind.
struct WithHost {
    explicit WithHost(std::string setting) : setting(std::move(setting)) {}

    Settings HostedSettings() const
    {
        Settings settings = DefaultSettings();
        settings.Set(setting, host.Url());
        return settings;
    }

    std::string setting;
    LoopbackServer host;
};

// A scene whose content host is a server on loopback, with nothing on it yet.
class HostedSceneTest : protected WithHost, public SceneTest {
protected:
    using Answer = LoopbackServer::Answer;
    using enum LoopbackServer::Manner;

    HostedSceneTest() : WithHost("content_host"), SceneTest(HostedSettings()) {}
};
