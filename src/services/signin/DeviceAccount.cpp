/*
 * Signs a player in by name alone: the account name is digested into a user id, and that id, kept
 * in one file, is the whole signed-in state.
 */
#include "services/signin/DeviceAccount.h"

#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "services/cloud/SafeName.h"

#include <QDir>

namespace {

constexpr std::size_t USER_ID_LENGTH = 20;

std::filesystem::path UserFile()
{
    return Engine::Get().dataFolder->Path() / "signed-in-user";
}

} // namespace

std::string DeviceAccount::RequestCredential()
{
    std::string account = Engine::Get().settings.Get("account");
    if (account.empty())
        account = qEnvironmentVariable("USER", QDir::home().dirName()).toStdString();
    if (account.empty())
        throw std::runtime_error("This device has no account.");
    return account;
}

void DeviceAccount::SignIn(const std::string& credential)
{
    // The file has to be written before the event is raised, since a listener may ask
    // CurrentUserId straight away.
    Files::Replace(UserFile(), SafeName::Digest(credential).substr(0, USER_ID_LENGTH));
    OnStateChanged.Raise();
}

void DeviceAccount::SignOut()
{
    std::filesystem::remove(UserFile());
    OnStateChanged.Raise();
}

std::string DeviceAccount::CurrentUserId() const
{
    return Files::Read(UserFile()).value_or("");
}
