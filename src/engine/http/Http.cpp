#include "engine/http/Http.h"

#include "engine/log/Log.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <fmt/format.h>

namespace {

HttpResponse Failure(const QUrl& url, std::string_view reason, bool timedOut = false)
{
    const QString address = url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    return {.error = fmt::format("Request to {} failed: {}.", address.toStdString(), reason),
            .timedOut = timedOut};
}

// Qt's own error text is not used, since it quotes the URL with its token.
HttpResponse Outcome(QNetworkReply& reply, std::int64_t maxBytes, bool timedOut, bool tooLong)
{
    const QUrl url = reply.request().url();
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (timedOut)
        return Failure(url, "no answer in time", timedOut);
    if (tooLong || reply.bytesAvailable() > maxBytes)
        return Failure(url, "the answer is too long");
    if (status >= 300)
        return Failure(url, fmt::format("HTTP status {}", status));
    if (reply.error() != QNetworkReply::NoError)
        return Failure(url, QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error()));
    return {.body = reply.readAll().toStdString()};
}

} // namespace

Http::Http(MainThreadDispatcher& dispatcher, const BackgroundWork& background)
    : dispatcher(dispatcher), background(background), network(std::make_unique<QNetworkAccessManager>())
{
}

Http::~Http() = default;

void Http::Send(HttpRequest request, std::function<void(HttpResponse)> onDone)
{
    const auto report = [&dispatcher = dispatcher, onDone = std::move(onDone)](HttpResponse response) {
        dispatcher.Enqueue(
            [onDone, response = std::move(response)]() mutable { onDone(std::move(response)); });
    };

    const QUrl url(QString::fromStdString(request.url));
    if (!url.isValid() || !QStringList{"file", "http", "https"}.contains(url.scheme())) {
        report(Failure(url, "not a file, http or https address"));
        return;
    }

    QNetworkRequest message(url);
    if (request.body)
        message.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = request.body ? network->put(message, QByteArray::fromStdString(*request.body))
                                        : network->get(message);

    struct Transfer {
        BackgroundWork::Ticket ticket;
        bool timedOut = false;
        bool tooLong = false;
    };
    const auto transfer = std::make_shared<Transfer>(Transfer{background.Begin()});
    const std::int64_t maxBytes = request.maxBytes;

    auto* timer = new QTimer(reply);
    QObject::connect(timer, &QTimer::timeout, reply, [=] {
        transfer->timedOut = true;
        reply->abort();
    });
    timer->start(request.timeLimit);

    QObject::connect(reply, &QNetworkReply::readyRead, reply,
                     [=, onProgress = std::move(request.onProgress)] {
                         transfer->tooLong = reply->bytesAvailable() > maxBytes;
                         if (transfer->tooLong)
                             reply->abort();
                         else if (onProgress)
                             Log::Attempt([&] { onProgress(reply->bytesAvailable()); });
                     });
    const auto finish = [=] {
        timer->stop();
        report(Outcome(*reply, maxBytes, transfer->timedOut, transfer->tooLong));
        transfer->ticket.reset();
        reply->deleteLater();
    };
    QObject::connect(reply, &QNetworkReply::finished, reply, finish, Qt::SingleShotConnection);
}
