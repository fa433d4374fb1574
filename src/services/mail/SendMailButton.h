#pragma once

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "services/mail/MailLink.h"
#include "services/mail/UIMailAddress.h"
#include "workshop/links/SupportMailLink.h"

#include <QDesktopServices>

// Opens the player's mail program on a message to support, and shows where to write beside it: a desktop that
// takes the link may still have no mail program to give it to, and the game cannot learn whether one opened.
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
        const bool isHandedOver = QDesktopServices::openUrl(
            QUrl(ToQString(MailLink(email.toStdString(), subject.toStdString(), message.toStdString()))));
        if (!isHandedOver)
            Log::Info("No mail program opened; showing the support address.");
        if (UIMailAddress* window = UIMailAddress::Instance())
            window->Open(email, subject, isHandedOver);
    }
};
