/*
 * Sends requests through Qt's network manager and hands each outcome to the dispatcher as an
 * HttpResponse. The reply's handlers and the returned give-up call share one Transfer, which
 * records why a reply was aborted. That reason has to be set before abort, which can emit finished
 * before it returns; finish then has Outcome turn it into an error. With a bodyFile, drain moves
 * the answer to disk as it comes, and otherwise it stays in the reply's buffer until the end.
 */
#include "engine/http/Http.h"

#include "engine/log/Log.h"

#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <fmt/format.h>

#include <algorithm>

namespace {

using SecretParameters = std::optional<std::vector<std::string>>;

// Without a list of secrets the query is dropped whole. With "key" listed, "?key=abc&page=2" is
// shown as "?key=...&page=2". Names are compared in their percent-encoded form.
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

// A file's answer is read from it a piece at a time, so that the reply holds little.
constexpr qint64 FILE_READ_BUFFER = 256 << 10;
// Enough of an error page to say why.
constexpr qint64 REFUSAL_BYTES = 4096;

// Held by shared pointer, since the give-up call may outlive the reply.
struct Transfer {
    BackgroundWork::Ticket ticket;
    bool timedOut = false;
    bool isAnswerBegun = false;
    bool givenUp = false;
    bool tooLong = false;
    // The answer's file, while it is being written.
    std::shared_ptr<QFile> file;
    // Counts what was read from the reply, including a piece that broke the cap and was not
    // written.
    std::int64_t written = 0;
    bool isUnwritten = false;
};

// Qt's own error text is not used, since it quotes the URL with its token.
HttpResponse Outcome(QNetworkReply& reply, const SecretParameters& secrets, std::int64_t maxBytes,
                     const Transfer& transfer)
{
    const bool timedOut = transfer.timedOut;
    const bool givenUp = transfer.givenUp;
    const bool tooLong = transfer.tooLong;
    const QUrl url = reply.request().url();
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    HttpResponse response;
    // The flags come first, because an aborted reply also carries a network error that would hide
    // the real reason. The status comes before that error too, since Qt reports an HTTP refusal as
    // an error and its text would be lost.
    if (timedOut) {
        response = Failure(url, secrets, "no answer in time");
        response.timedOut = true;
    } else if (givenUp) {
        response = Failure(url, secrets, "given up");
        response.givenUp = true;
    } else if (tooLong || reply.bytesAvailable() > maxBytes) {
        // A cap of 16 << 20 reads as "16 MB", one of 1000 as "1000 bytes".
        response =
            Failure(url, secrets,
                    maxBytes % (1 << 20) == 0 ? fmt::format("the answer is longer than {} MB", maxBytes >> 20)
                                              : fmt::format("the answer is longer than {} bytes", maxBytes));
        response.isTooLong = true;
    } else if (status >= 300) {
        response = Failure(url, secrets, fmt::format("HTTP status {}", status));
        // The refusal has already been drained into the file, which finish has closed, so it is
        // opened again for reading.
        if (transfer.file && transfer.file->open(QIODevice::ReadOnly))
            response.refusal = transfer.file->read(REFUSAL_BYTES).toStdString();
        else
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

// Defined here because the header only declares QNetworkAccessManager, and the unique_ptr needs
// the whole type to delete it.
Http::~Http() = default;

std::function<void()> Http::Send(HttpRequest request, std::function<void(HttpResponse)> onDone)
{
    // Early failures take this way too, so onDone does not run inside Send. The dispatcher is
    // captured rather than this, and has to outlive the request.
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

    const auto transfer = std::make_shared<Transfer>(Transfer{background.Begin()});
    const std::int64_t maxBytes = request.maxBytes;
    // The network thread stops reading once this is full, so an endless answer costs no more than its cap
    // even while the main thread is busy. It may stop short of full by a read, and one that stopped at the
    // cap would leave an answer longer than it to wait for its time limit: so a read more than the cap.
    reply->setReadBufferSize(request.bodyFile ? std::min<qint64>(FILE_READ_BUFFER, maxBytes + 1)
                                              : maxBytes + FILE_READ_BUFFER);
    if (request.bodyFile) {
        const QString path = QString::fromStdString(request.bodyFile->string());
        QDir().mkpath(QString::fromStdString(request.bodyFile->parent_path().string()));
        transfer->file = std::make_shared<QFile>(path);
        if (!transfer->file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            // No handler is connected yet, so this abort does not reach finish and the failure is
            // reported by hand.
            reply->abort();
            reply->deleteLater();
            report(Failure(url, request.secretParameters, "the answer's file cannot be written"));
            return [] {};
        }
    }
    // Moved only now, since the failures above still read the secrets from the request.
    auto secrets = std::make_shared<const SecretParameters>(std::move(request.secretParameters));

    // As a child of the reply the timer goes with it. Nothing restarts it, so it limits the whole
    // transfer and not just a silence.
    auto* timer = new QTimer(reply);
    QObject::connect(timer, &QTimer::timeout, reply, [=] {
        transfer->timedOut = true;
        reply->abort();
    });
    timer->start(request.timeLimit);

    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [=] {
        transfer->isAnswerBegun = true;
        // A length that is told need not be waited for.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An error answer is let through whatever length it announces, so that its status can
        // still be told; the cap applies to it as it arrives.
        if (status < 300 && length.isValid() && length.toLongLong() > maxBytes) {
            transfer->tooLong = true;
            reply->abort();
        }
    });
    // Moves what has come into the file, as long as the answer stays within its cap.
    const auto drain = [=] {
        while (transfer->file && !transfer->tooLong && reply->bytesAvailable() > 0) {
            const QByteArray piece = reply->read(FILE_READ_BUFFER);
            transfer->written += piece.size();
            // With a cap of 1000, an answer of 1000 bytes passes and one of 1001 fails. The piece
            // that breaks the cap is not written, so the file does not grow past it.
            transfer->tooLong = transfer->written > maxBytes;
            transfer->isUnwritten = !transfer->tooLong && transfer->file->write(piece) != piece.size();
            if (transfer->tooLong || transfer->isUnwritten) {
                reply->abort();
                return;
            }
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply,
                     [=, onProgress = std::move(request.onProgress)] {
                         drain();
                         // Without a file nothing is read before the end, so the bytes available
                         // are the whole answer so far.
                         if (!transfer->file)
                             transfer->tooLong = reply->bytesAvailable() > maxBytes;
                         if (transfer->tooLong)
                             reply->abort();
                         else if (onProgress)
                             Log::Attempt([&] {
                                 onProgress(transfer->file ? transfer->written : reply->bytesAvailable());
                             });
                     });
    const auto finish = [=] {
        timer->stop();
        // Bytes may still be waiting in the reply when it finishes. After an abort for one of
        // these reasons they are of no use.
        if (!transfer->tooLong && !transfer->timedOut && !transfer->givenUp)
            drain();
        // A write that the disk refuses may show only once the file is closed.
        const bool isUnwritten = transfer->file && (!transfer->file->flush() || transfer->isUnwritten);
        if (transfer->file)
            transfer->file->close();
        HttpResponse response = Outcome(*reply, *secrets, maxBytes, *transfer);
        if (transfer->file) {
            // This replaces what Outcome said, since a failed write aborts the reply without a
            // flag that Outcome looks at, and would pass for a cancelled request.
            if (isUnwritten)
                response = Failure(reply->request().url(), *secrets, "the answer's file cannot be written");
            // Outcome may have opened the file again to read a refusal.
            transfer->file->close();
            if (!response.Succeeded())
                transfer->file->remove();
        }
        response.isAnswerBegun = transfer->isAnswerBegun;
        report(std::move(response));
        // The give-up call can keep the Transfer alive for long, so the ticket is given back here,
        // once the response is queued.
        transfer->ticket.reset();
        // This runs inside a signal of the reply, which therefore must not be deleted at once.
        reply->deleteLater();
    };
    // Single-shot, so that an abort by the drain within finish cannot run it again.
    QObject::connect(reply, &QNetworkReply::finished, reply, finish, Qt::SingleShotConnection);
    return [transfer, reply = QPointer(reply)] {
        // The QPointer turns null once the reply is deleted, and a finished reply keeps its
        // outcome, so a late call does nothing.
        if (!reply || reply->isFinished())
            return;
        transfer->givenUp = true;
        reply->abort();
    };
}
