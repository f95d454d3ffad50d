#pragma once

#include <QCryptographicHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QNetworkReply;
class QSaveFile;

namespace app {

// Downloads the installer of an update into a private folder (owner-only,
// made afresh under the temporary folder), verifying its size and SHA-256
// while writing it atomically, and starts it once verified. GUI thread only.
//
// A download ends in finished() or failed(reason), or silently after
// cancel(). Nothing partial is ever left under the installer's name.
class UpdateDownloader : public QObject {
    Q_OBJECT
public:
    static constexpr int kStallTimeoutMs = 10000;

    explicit UpdateDownloader(QObject *parent = nullptr);
    // Abandons a running transfer; a verified installer stays on disk.
    ~UpdateDownloader() override;
    UpdateDownloader(const UpdateDownloader &) = delete;
    UpdateDownloader &operator=(const UpdateDownloader &) = delete;

    // Ignored while a download runs. sha256: hexadecimal, any case.
    void start(const QString &url, qint64 expectedSize, const QString &sha256, const QStringList &installArgs);
    void cancel();
    // Starts the installer with its arguments (a list, never a command line),
    // only after a verified download and only when the file still has the
    // verified size and digest. False otherwise or when it cannot be started.
    [[nodiscard]] bool launchInstaller();

    [[nodiscard]] bool isActive() const { return m_reply != nullptr; }
    // Where the installer is (or will be) saved; empty before the first start.
    [[nodiscard]] QString targetPath() const { return m_targetPath; }
    // How long a transfer may move no data (tests shorten it).
    void setStallTimeoutMs(int ms) { m_stallTimeoutMs = ms; }

    // The installer's file name from the address's last path segment: only
    // letters, digits, '.', '-' and '_', never a leading dot; "OrvantoUpdate.bin"
    // when nothing is left.
    [[nodiscard]] static QString installerFileName(const QString &url);

signals:
    void progress(qlonglong receivedBytes, qlonglong totalBytes);
    void verifying();
    void finished();
    void failed(QString reason);

private:
    void onReadyRead();
    void onFinished();
    void fail(const QString &reason);
    // Drops the transfer and the unfinished file; removeTarget also deletes
    // whatever is at the target path.
    void abandon(bool removeTarget);
    void discardFile();

    QNetworkReply *m_reply = nullptr;
    std::unique_ptr<QSaveFile> m_file;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    QString m_targetPath;
    QString m_expectedDigest;
    QStringList m_installArgs;
    qint64 m_expectedSize = 0;
    qint64 m_written = 0;
    bool m_cancelled = false;
    bool m_verified = false; // the file at m_targetPath passed both checks
    int m_stallTimeoutMs = kStallTimeoutMs;
};

} // namespace app
