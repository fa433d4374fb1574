#include "engine/http/Http.h"

#include "engine/log/Log.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <fmt/format.h>

#include <algorithm>

namespace {

using SecretParameters = std::optional<std::vector<std::string>>;

std::string ShownAddress(const QUrl& url, const SecretParameters& secrets)
{
    std::string address = url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toStdString();
    if (!secrets || !url.hasQuery())
        return address;
    char separator = '?';
    for (const QString& item : url.query(QUrl::FullyEncoded).split('&')) {
        const std::string name = item.section('=', 0, 0).toStdString();
        address += std::exchange(separator, '&');
        address += std::ranges::find(*secrets, name) == secrets->end() ? item.toStdString() : name + "=...";
    }
    return address;
}

HttpResponse Failure(const QUrl& url, const SecretParameters& secrets, std::string_view reason)
{
    return {.error = fmt::format("Request to {} failed: {}.", ShownAddress(url, secrets), reason)};
}

// Qt's own error text is not used, since it quotes the URL with its token.
HttpResponse Outcome(QNetworkReply& reply, const SecretParameters& secrets, std::int64_t maxBytes,
                     bool timedOut, bool givenUp, bool tooLong)
{
    const QUrl url = reply.request().url();
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    HttpResponse response;
    if (timedOut) {
        response = Failure(url, secrets, "no answer in time");
        response.timedOut = true;
    } else if (givenUp) {
        response = Failure(url, secrets, "given up");
        response.givenUp = true;
    } else if (tooLong || reply.bytesAvailable() > maxBytes) {
        response = Failure(url, secrets, "the answer is too long");
    } else if (status >= 300) {
        response = Failure(url, secrets, fmt::format("HTTP status {}", status));
        response.refusal = reply.readAll().toStdString();
    } else if (reply.error() != QNetworkReply::NoError) {
        response = Failure(url, secrets,
                           QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error()));
    } else {
        response.body = reply.readAll().toStdString();
    }
    response.status = status;
    return response;
}

} // namespace

Http::Http(MainThreadDispatcher& dispatcher, const BackgroundWork& background)
    : dispatcher(dispatcher), background(background), network(std::make_unique<QNetworkAccessManager>())
{
}

Http::~Http() = default;

std::function<void()> Http::Send(HttpRequest request, std::function<void(HttpResponse)> onDone)
{
    const auto report = [&dispatcher = dispatcher, onDone = std::move(onDone)](HttpResponse response) {
        dispatcher.Enqueue(
            [onDone, response = std::move(response)]() mutable { onDone(std::move(response)); });
    };

    const QUrl url(QString::fromStdString(request.url));
    if (!url.isValid() || !QStringList{"file", "http", "https"}.contains(url.scheme())) {
        report(Failure(url, request.secretParameters, "not a file, http or https address"));
        return [] {};
    }

    QNetworkRequest message(url);
    if (request.body)
        message.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = nullptr;
    if (!request.body)
        reply = network->get(message);
    else if (request.isPatch)
        reply = network->sendCustomRequest(message, "PATCH", QByteArray::fromStdString(*request.body));
    else
        reply = network->put(message, QByteArray::fromStdString(*request.body));

    struct Transfer {
        BackgroundWork::Ticket ticket;
        bool timedOut = false;
        bool isAnswerBegun = false;
        bool givenUp = false;
        bool tooLong = false;
    };
    const auto transfer = std::make_shared<Transfer>(Transfer{background.Begin()});
    const std::int64_t maxBytes = request.maxBytes;
    auto secrets = std::make_shared<const SecretParameters>(std::move(request.secretParameters));

    auto* timer = new QTimer(reply);
    QObject::connect(timer, &QTimer::timeout, reply, [=] {
        transfer->timedOut = true;
        reply->abort();
    });
    timer->start(request.timeLimit);

    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [=] { transfer->isAnswerBegun = true; });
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
        HttpResponse response =
            Outcome(*reply, *secrets, maxBytes, transfer->timedOut, transfer->givenUp, transfer->tooLong);
        response.isAnswerBegun = transfer->isAnswerBegun;
        report(std::move(response));
        transfer->ticket.reset();
        reply->deleteLater();
    };
    QObject::connect(reply, &QNetworkReply::finished, reply, finish, Qt::SingleShotConnection);
    return [transfer, reply = QPointer(reply)] {
        if (!reply || reply->isFinished())
            return;
        transfer->givenUp = true;
        reply->abort();
    };
}
