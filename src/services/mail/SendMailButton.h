#pragma once

#include "engine/scene/Component.h"
#include "services/mail/MailLink.h"
#include "workshop/links/SupportMailLink.h"

#include <QDesktopServices>

// Opens the player's mail program on a message to support.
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
        QDesktopServices::openUrl(
            QUrl(ToQString(MailLink(email.toStdString(), subject.toStdString(), message.toStdString()))));
    }
};
