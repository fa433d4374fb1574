#pragma once

#include "engine/scene/Scene.h"

// Where to write, beside the mail program or in place of one: the address and the subject, and a button that
// copies them.
class UIMailAddress : public Component, public Single<UIMailAddress> {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isOpen)
    STATE(QString, addressText)
    STATE(QString, subjectText)
    STATE(bool, isCopied)
    // The link went to the system, which may or may not have had a mail program for it.
    STATE(bool, isLinkHandedOver)

public:
    void Open(const QString& address, const QString& subject, bool isHandedOver);
    Q_INVOKABLE void Close() { isOpen = false; }
    // Two lines, the address first, to paste where a mail program wants them.
    Q_INVOKABLE void CopyAddress();
};
