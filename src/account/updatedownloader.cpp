/*
 * Fetches an installer over the network into a fresh private folder and starts it on request.
 * start() opens the file and the request, onReadyRead() hashes and writes each chunk, and
 * onFinished() judges the result and gives the file its final name. A non-null m_reply means a
 * transfer is running, and a non-null m_file means an uncommitted file exists; the order in which
 * these two are cleared decides which handlers still act. launchInstaller() works only after
 * m_verified has been set, and checks the file on disk once more.
 */
#include "account/updatedownloader.h"

#include "logger/logger.h"
#include "net/httpclient.h"
#include "platform/shellopen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace app {

namespace {

const char kFallbackName[] = "OrvantoUpdate.bin";
// Counted in characters; the name is plain ASCII by the time it is cut, so this is also its length
// in bytes.
constexpr qsizetype kMaxNameLength = 128;

// A folder only this user can enter, made with a name nobody could guess or
// prepare beforehand (mkdtemp).
QString makePrivateFolder(QString *error)
{
    QTemporaryDir dir(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                          .filePath(QStringLiteral("Orvanto-update-XXXXXX")));
    if (!dir.isValid()) {
        *error = dir.errorString();
        return {};
    }
    // Without this the destructor of dir would delete the folder on return. From here on the
    // caller has to remove it.
    dir.setAutoRemove(false);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir.path();
}

// Size and digest of the file as it is on disk now.
bool fileMatches(const QString &path, qint64 size, const QString &digest)
{
    // The size is compared first, so a file of the wrong length is refused without being read.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != size)
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    // toHex() gives lower case, so digest must be lower case too; start() stores it that way.
    return QString::fromLatin1(hash.result().toHex()) == digest;
}

} // namespace

UpdateDownloader::UpdateDownloader(QObject *parent) : QObject(parent) {}

UpdateDownloader::~UpdateDownloader()
{
    // With false, a committed installer is left on disk.
    abandon(false);
}

QString UpdateDownloader::installerFileName(const QString &url)
{
    // A decoded segment may hold "/", "\" or ".." (from %2F and friends): the
    // name must never leave the folder or hide as a dot file.
    QString name = QUrl(url).fileName(QUrl::FullyDecoded);
    static const QRegularExpression kUnsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    // Done on the decoded name, so "My%20App%20(1).run" arrives as "My App (1).run" and ends as
    // "My_App__1_.run".
    name.replace(kUnsafe, QStringLiteral("_"));
    // Removes the whole run of leading dots: "..setup" becomes "setup".
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    name.truncate(kMaxNameLength);
    // An address ending in "/" has no file name, and a name made up only of replaced characters is
    // just underscores; both get the fallback.
    if (name.isEmpty() || name.count(QLatin1Char('_')) == name.size())
        return QString::fromLatin1(kFallbackName);
    return name;
}

// Prepares the folder and file before touching the network, so a disk problem is reported through
// failed() without any request being made.
void UpdateDownloader::start(const QString &url, qint64 expectedSize, const QString &sha256,
                             const QStringList &installArgs)
{
    if (m_reply) {
        qCWarning(logger::lcUpdate()).noquote() << QStringLiteral("download start ignored, already active");
        return;
    }
    // All state of the previous download is reset before anything can fail. Clearing m_verified
    // matters most: m_targetPath is about to change, and launchInstaller() must not accept the new
    // path on the strength of the old check.
    m_expectedSize = expectedSize;
    m_expectedDigest = sha256.trimmed().toLower();
    m_installArgs = installArgs;
    m_written = 0;
    m_cancelled = false;
    m_verified = false;
    m_hash.reset();

    QString folderError;
    const QString folder = makePrivateFolder(&folderError);
    m_targetPath = folder.isEmpty() ? QString() : QDir(folder).filePath(installerFileName(url));
    m_file.reset();
    if (!folder.isEmpty()) {
        // QSaveFile writes to a temporary file beside the target, so the installer's name does not
        // exist until commit() in onFinished().
        m_file = std::make_unique<QSaveFile>(m_targetPath);
        if (!m_file->open(QIODevice::WriteOnly))
            folderError = m_file->errorString();
    }
    // Covers both failures: no folder, where m_file was never made, and a file that would not
    // open. folderError holds the text of whichever happened.
    if (!m_file || !m_file->isOpen()) {
        qCWarning(logger::lcUpdate()).noquote()
            << QStringLiteral("temp file open failed path=\"%1\" error=\"%2\"").arg(m_targetPath, folderError);
        // Released before the folder is removed, so that no open file is left inside it.
        m_file.reset();
        if (!folder.isEmpty())
            QDir(folder).removeRecursively();
        emit failed(tr("Could not create the download file (%1).").arg(folderError));
        return;
    }

    const QUrl address(url);
    qCInfo(logger::lcUpdate()).noquote() << QStringLiteral("download starting url=\"%1\" expected=%2 path=\"%3\"")
                                                .arg(logger::redactUrl(address), QString::number(expectedSize),
                                                     m_targetPath);
    net::HttpClient::Config config = net::HttpClient::appConfig();
    config.transferTimeoutMs = m_stallTimeoutMs;
    config.redirectPolicy = QNetworkRequest::NoLessSafeRedirectPolicy;
    const QNetworkRequest request = net::HttpClient::prepare(address, config);
    m_reply = net::HttpClient::instance()->manager()->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateDownloader::onReadyRead);
    // The total passed on is the expected size from the update data, not the one the server
    // announces, which may be unknown.
    connect(m_reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64) { emit progress(received, m_expectedSize); });
    connect(m_reply, &QNetworkReply::finished, this, &UpdateDownloader::onFinished);
}

// Runs on each readyRead() and once more from onFinished() for the tail. On failure it abandons
// the download and reports it, leaving m_file null as the sign for its caller.
void UpdateDownloader::onReadyRead()
{
    if (!m_reply || !m_file)
        return;
    const QByteArray data = m_reply->readAll();
    if (data.isEmpty())
        return;
    // A server sending more than announced is stopped at once, not once it
    // has filled the disk.
    if (data.size() > m_expectedSize - m_written) {
        // With 1000 bytes expected and 900 written, a chunk of 150 exceeds the 100 left and got is
        // 1050. The chunk is neither hashed nor written.
        const qint64 got = m_written + data.size();
        qCWarning(logger::lcUpdate()).noquote() << QStringLiteral("download size mismatch got=%1 expected=%2")
                                                       .arg(QString::number(got), QString::number(m_expectedSize));
        // Abandoning comes before the signal, so isActive() is already false for listeners, and
        // the disconnected reply cannot lead to a second report from onFinished().
        abandon(false);
        emit failed(tr("The downloaded file is incomplete (%1 of %2 bytes).")
                        .arg(QString::number(got), QString::number(m_expectedSize)));
        return;
    }
    // Hashing chunks in the order they arrive has the digest ready at the end without reading the
    // file back.
    m_hash.addData(data);
    const qint64 written = m_file->write(data);
    // A short write counts as a failure: the hash already covers the full chunk, so going on would
    // leave the file and the digest out of step.
    if (written == data.size()) {
        m_written += written;
        return;
    }
    const QString error = m_file->errorString();
    qCWarning(logger::lcUpdate()).noquote() << QStringLiteral("download write failed error=\"%1\"").arg(error);
    abandon(true);
    emit failed(tr("Could not write the download to disk (%1).").arg(error));
}

void UpdateDownloader::discardFile()
{
    // Null after a successful commit, which is what keeps a later abandon() from touching the
    // verified installer or its folder.
    if (!m_file)
        return;
    m_file->cancelWriting();
    // Destroying the uncommitted QSaveFile deletes its temporary file, and this must come before
    // rmdir(), which removes only an empty folder.
    m_file.reset();
    // The private folder goes too when nothing else is in it.
    QDir().rmdir(QFileInfo(m_targetPath).path());
}

// Used by onFinished() after m_reply is cleared, so only the file remains to be dropped.
void UpdateDownloader::fail(const QString &reason)
{
    discardFile();
    emit failed(reason);
}

// The order of the checks decides what is reported: cancellation, earlier failure, leftover data,
// network error, HTTP status, size, digest and last the commit.
void UpdateDownloader::onFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // Cleared at once so that isActive() is false during the signals below. The reply is still
    // emitting finished() here, so it is deleted later, not now.
    m_reply = nullptr;
    reply->deleteLater();

    // Must precede the error checks: an aborted reply carries OperationCanceledError and would
    // otherwise be reported as a failure.
    if (m_cancelled) {
        qCInfo(logger::lcUpdate()).noquote() << QStringLiteral("download cancelled");
        discardFile();
        return;
    }
    if (!m_file)
        return; // abandoned after a write failure, already reported
    // The tail may still sit in the reply's buffer.
    if (reply->bytesAvailable() > 0 && reply->error() == QNetworkReply::NoError) {
        // onReadyRead() reads through m_reply, so it is put back for this one call. If m_file is
        // gone afterwards, the failure has already been reported.
        m_reply = reply;
        onReadyRead();
        m_reply = nullptr;
        if (!m_file)
            return;
    }
    const QNetworkReply::NetworkError error = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The network layer reports an HTTP error status as a content or server
    // error too; that one is told by its status below. A refused redirect
    // (https to http) stays a network error.
    const bool statusError = status != 0 && status != 200 && int(error) >= int(QNetworkReply::ContentAccessDenied);
    // A 404 arrives as a content error with status 404 and is left to the status check below. A
    // connection lost during a 200 reply keeps status 200, so it is reported here with the
    // network's own text.
    if (error != QNetworkReply::NoError && !statusError) {
        const QString text = logger::redactText(reply->errorString());
        // Qt also ends a transfer that hits its timeout with OperationCanceledError; a cancel()
        // has already returned above.
        if (error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError)
            qCWarning(logger::lcUpdate()).noquote() << QStringLiteral("download stalled/timed out error=\"%1\"").arg(text);
        else
            qCWarning(logger::lcUpdate()).noquote() << QStringLiteral("download network error error=\"%1\"").arg(text);
        fail(tr("The download failed (%1).").arg(text));
        return;
    }
    // Other success codes are refused as well, and a reply without a status reads as 0 and ends
    // here too.
    if (status != 200) {
        qCWarning(logger::lcUpdate()).noquote() << QStringLiteral("download http error status=%1").arg(status);
        fail(tr("The download server responded with HTTP %1.").arg(status));
        return;
    }
    emit verifying();
    // onReadyRead() has already stopped anything longer, so what remains to catch is a body that
    // ended early.
    if (m_written != m_expectedSize) {
        qCWarning(logger::lcUpdate()).noquote() << QStringLiteral("download size mismatch got=%1 expected=%2")
                                                       .arg(QString::number(m_written), QString::number(m_expectedSize));
        fail(tr("The downloaded file is incomplete (%1 of %2 bytes).")
                 .arg(QString::number(m_written), QString::number(m_expectedSize)));
        return;
    }
    const QString digest = QString::fromLatin1(m_hash.result().toHex());
    if (digest != m_expectedDigest) {
        qCCritical(logger::lcUpdate()).noquote()
            << QStringLiteral("download checksum mismatch got=\"%1\" expected=\"%2\"").arg(digest, m_expectedDigest);
        fail(tr("The downloaded file failed its integrity check."));
        return;
    }
    // Gives the file its final name, only now that size and digest have matched.
    if (!m_file->commit()) {
        const QString text = m_file->errorString();
        qCWarning(logger::lcUpdate()).noquote() << QStringLiteral("download commit failed error=\"%1\"").arg(text);
        m_file.reset();
        emit failed(tr("Could not save the installer (%1).").arg(text));
        return;
    }
    m_file.reset();
    // Set last, after the commit, so that it is true only when the file exists under m_targetPath.
    m_verified = true;
    qCInfo(logger::lcUpdate()).noquote() << QStringLiteral("download verified path=\"%1\"").arg(m_targetPath);
    emit finished();
}

// The cleanup happens in onFinished(), which abort() triggers through the reply's finished()
// signal, possibly before it returns. The flag therefore has to be set first.
void UpdateDownloader::cancel()
{
    if (!m_reply)
        return;
    qCInfo(logger::lcUpdate()).noquote() << QStringLiteral("download cancel requested");
    m_cancelled = true;
    m_reply->abort();
}

// Unlike cancel(), does not wait for onFinished(): the transfer is cut off and the file dropped
// right here, and no signal is emitted. Does no harm when nothing is running.
void UpdateDownloader::abandon(bool removeTarget)
{
    if (m_reply) {
        qCDebug(logger::lcUpdate()).noquote() << QStringLiteral("download abandoning active transfer");
        m_cancelled = true;
        QNetworkReply *reply = m_reply;
        // Both the pointer and the connections go before abort(), because abort() can emit
        // finished() straight away and onFinished() must not run for this reply.
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    discardFile();
    if (removeTarget && !m_targetPath.isEmpty())
        QFile::remove(m_targetPath);
}

// True means the installer was started, not that it has completed.
bool UpdateDownloader::launchInstaller()
{
    if (m_targetPath.isEmpty() || !m_verified || m_reply)
        return false;
    // The file could have changed since it was verified; it is checked again
    // right before it runs.
    if (!fileMatches(m_targetPath, m_expectedSize, m_expectedDigest)) {
        qCCritical(logger::lcUpdate()).noquote()
            << QStringLiteral("install refused, installer changed since verification path=\"%1\"").arg(m_targetPath);
        // Later calls are refused straight away until a new download has been verified.
        m_verified = false;
        return false;
    }
    qCInfo(logger::lcUpdate()).noquote() << QStringLiteral("install launching path=\"%1\" args=(\"%2\")")
                                                .arg(m_targetPath, m_installArgs.join(QStringLiteral("\", \"")));
    // The file was written as plain data, and Unix-like systems need the execute permission to
    // start it.
    QFile::setPermissions(m_targetPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (QProcess::startDetached(m_targetPath, m_installArgs, QString())) {
        qCInfo(logger::lcUpdate()).noquote() << QStringLiteral("installer launched");
        return true;
    }
    // Second way, tried only when the direct start fails, with the same arguments.
    if (!platform::shellOpen(m_targetPath, m_installArgs)) {
        qCWarning(logger::lcUpdate()).noquote() << QStringLiteral("install failed to launch path=\"%1\"").arg(m_targetPath);
        return false;
    }
    qCInfo(logger::lcUpdate()).noquote() << QStringLiteral("installer launched via shell");
    return true;
}

} // namespace app
