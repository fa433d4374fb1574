/*
 * Reads and replaces whole files through Qt, and builds the paths and URLs under which the program
 * finds them.
 */
#include "engine/files/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include <fmt/format.h>

#include <stdexcept>

namespace Files {

std::optional<std::string> Read(const std::filesystem::path& file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = input.readAll();
    // An empty or partial result of readAll does not tell of a failure, so the error state
    // decides.
    return input.error() == QFile::NoError ? std::optional(content.toStdString()) : std::nullopt;
}

void Replace(const std::filesystem::path& file, std::string_view content)
{
    QDir().mkpath(QString::fromStdString(file.parent_path().string()));
    QSaveFile output(QString::fromStdString(file.string()));
    const auto size = static_cast<qint64>(content.size());
    // QSaveFile writes to a temporary file, and only commit puts it in place. After a short write
    // commit is skipped, and the old file stays.
    if (!output.open(QIODevice::WriteOnly) || output.write(content.data(), size) != size || !output.commit())
        throw std::runtime_error(
            fmt::format("Cannot write {}: {}.", file.string(), output.errorString().toStdString()));
}

std::filesystem::path Bundle()
{
    // A program in /usr/bin gives /usr/share/marrowfield.
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() /
           "share/marrowfield";
}

std::string Url(const std::filesystem::path& path)
{
    return QUrl::fromLocalFile(QString::fromStdString(absolute(path).string())).toEncoded().toStdString();
}

} // namespace Files
