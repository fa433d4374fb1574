#pragma once

#include "engine/log/Log.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

// Keeps a playtest from opening a browser or a mail program, and logs what it would have opened.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    UrlCatcher()
    {
        for (const char* scheme : SCHEMES)
            QDesktopServices::setUrlHandler(scheme, this, "Catch");
    }

    ~UrlCatcher() override { Release(); }

    // Leaves links to the system, which opens none in a playtest: as a desktop without a browser or a mail
    // program.
    void Release()
    {
        for (const char* scheme : SCHEMES)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    UrlCatcher(const UrlCatcher&) = delete;
    UrlCatcher& operator=(const UrlCatcher&) = delete;

    Q_INVOKABLE void Catch(const QUrl& url) { Log::Info("Opened " + url.toEncoded().toStdString()); }

private:
    static constexpr const char* SCHEMES[] = {"https", "mailto"};
};
