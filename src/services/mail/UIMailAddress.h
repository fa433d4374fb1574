#pragma once

#include "engine/scene/Scene.h"

// Where to write, for a desktop that has no mail program to open: the address and the subject, and a button
// that copies them.
class UIMailAddress : public Component, public Single<UIMailAddress> {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isOpen)
    STATE(QString, addressText)
    STATE(QString, subjectText)
    STATE(bool, isCopied)

public:
    void Open(const QString& address, const QString& subject);
    Q_INVOKABLE void Close() { isOpen = false; }
    // Two lines, the address first, to paste where a mail program wants them.
    Q_INVOKABLE void CopyAddress();
};
