#pragma once

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "services/mail/MailLink.h"
#include "services/mail/UIMailAddress.h"
#include "workshop/links/SupportMailLink.h"

#include <QDesktopServices>

// Opens the player's mail program on a message to support, or, where there is none, shows where to write.
class SendMailButton : public Component, public SupportMailLink {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QString, email)
    SCENE_DATA(QString, subject)
    SCENE_DATA(QString, message)

public:
    Q_INVOKABLE void OnSendMailButtonClick() { SendMail(); }

    void SendMail() override
    {
        if (QDesktopServices::openUrl(
                QUrl(ToQString(MailLink(email.toStdString(), subject.toStdString(), message.toStdString())))))
            return;
        Log::Info("No mail program opened; showing the support address.");
        if (UIMailAddress* window = UIMailAddress::Instance())
            window->Open(email, subject);
    }
};
