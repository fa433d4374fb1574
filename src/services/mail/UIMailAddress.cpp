/*
 * Sets the window's state when it opens, and later copies from that same state.
 */
#include "services/mail/UIMailAddress.h"

#include <QClipboard>
#include <QGuiApplication>

void UIMailAddress::Open(const QString& address, const QString& subject, bool isHandedOver)
{
    isLinkHandedOver = isHandedOver;
    addressText = address;
    subjectText = subject;
    // A copy made during an earlier opening does not count for this one.
    isCopied = false;
    isOpen = true;
}

void UIMailAddress::CopyAddress()
{
    // An empty subject adds no line break.
    QGuiApplication::clipboard()->setText(subjectText->isEmpty() ? *addressText
                                                                 : *addressText + "\n" + *subjectText);
    isCopied = true;
}
