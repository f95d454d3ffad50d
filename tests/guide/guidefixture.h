#pragma once

#include "storage/playlistdb.h"
#include "support/localpanel.h"
#include "support/testenv.h"

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QVariant>

#include <memory>

namespace orvanto::test {

// A playlist store with its schema and the local panel serving xmltv.php,
// for tests that drive the guide worker or manager over loopback.
class GuideFixture {
protected:
    void setUpGuide()
    {
        m_env = std::make_unique<TestEnv>();
        m_panel = std::make_unique<LocalPanel>();
        QVERIFY(m_panel->start(HttpTestServer::ThreadMode::OwnThread));
    }

    void tearDownGuide()
    {
        m_db.reset();
        m_panel.reset();
        m_env.reset();
    }

    // A fresh store for each test: a new file, no guide.
    void openFreshStore(const QString &publicId)
    {
        m_db = std::make_unique<storage::PlaylistDb>();
        storage::PlaylistDb::deleteCacheFile(publicId);
        QVERIFY(m_db->open(1, publicId));
        m_panel->clearOverrides();
        m_panel->server().clearRequests();
        m_panel->setGuideEncoding(GuideEncoding::Plain);
        m_panel->setCatalogue(PanelCatalogue{});
    }

    [[nodiscard]] QString guideUrl() const
    {
        return m_panel->url(QStringLiteral("/xmltv.php?username=%1&password=%2")
                                .arg(m_panel->username(), m_panel->password()))
            .toString();
    }

    [[nodiscard]] QByteArray guideDocument() const { return m_panel->document(QStringLiteral("xmltv.php")); }

    [[nodiscard]] static QString sha256(const QByteArray &bytes)
    {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    }

    [[nodiscard]] QString meta(const char *key) const { return m_db->getMeta(QString::fromLatin1(key)); }

    // Earliest start and programme count: a cheap fingerprint of the stored guide.
    [[nodiscard]] QPair<qint64, int> storedGuide() const
    {
        QSqlQuery q(QSqlDatabase::database(m_db->connectionName()));
        q.exec(QStringLiteral("SELECT COALESCE(MIN(start_utc), 0), COUNT(*) FROM epg_programmes"));
        q.next();
        return {q.value(0).toLongLong(), q.value(1).toInt()};
    }

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<LocalPanel> m_panel;
    std::unique_ptr<storage::PlaylistDb> m_db;
};

} // namespace orvanto::test
