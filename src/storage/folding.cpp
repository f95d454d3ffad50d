/*
 * Turns names into the plain lower-case form that search compares, and fills it in for stored rows
 * that lack it. The fold replaces special letters, decomposes the rest to drop their accents, then
 * lower-cases. The backfill runs that fold over four tables inside one transaction, so a failure
 * part way leaves none of them changed. The SQL variant is a separate, narrower fold built as
 * text.
 */
#include "storage/folding.h"

#include "logger/logger.h"
#include "storage/playlistdb.h"
#include "storage/private/sqlutil.h"

#include <QSqlQuery>
#include <QVariant>

namespace storage {

namespace {

// Letters NFD does not take apart (and a few it does) folded to plain text first.
const char *replacementFor(char16_t unit)
{
    // Both cases of a letter share one entry that is already lower case. A null result tells the
    // caller to keep the character.
    switch (unit) {
    case 0x00C6: case 0x00E6: return "ae";
    case 0x00DF: return "ss";
    case 0x0152: case 0x0153: return "oe";
    case 0x00C7: case 0x00E7: return "c";
    case 0x00D1: case 0x00F1: return "n";
    case 0x00D6: case 0x00D8: case 0x00F6: case 0x00F8: return "o";
    case 0x00DC: case 0x00FC: return "u";
    case 0x0110: case 0x0111: return "d";
    case 0x011E: case 0x011F: return "g";
    case 0x0130: case 0x0131: return "i";
    case 0x0141: case 0x0142: return "l";
    case 0x015E: case 0x015F: return "s";
    default: return nullptr;
    }
}

} // namespace

// "Élan Straße" becomes "elan strasse": ß is replaced first, É splits into E and a mark, the mark
// goes, and the rest is lower-cased. searchContent folds the query with this same function, so
// changing it leaves stored folded_name values out of step; the backfill refills only NULL ones.
QString foldForSearch(const QString &text)
{
    QString mapped;
    mapped.reserve(text.size() + 8);
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (const char *replacement = replacementFor(unit))
            mapped.append(QLatin1String(replacement));
        else if (unit == 0x0401)
            mapped.append(QChar(0x0415));
        else if (unit == 0x0451)
            mapped.append(QChar(0x0435));
        else
            mapped.append(ch);
    }
    const QString decomposed = mapped.normalized(QString::NormalizationForm_D);
    QString stripped;
    stripped.reserve(decomposed.size());
    for (const QChar ch : decomposed) {
        switch (ch.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            break;
        default:
            stripped.append(ch);
        }
    }
    QString folded = stripped.toLower();
    // A null QString would bind as SQL NULL, and the backfill would then pick the same row again
    // on every run. Empty text marks it as done.
    if (folded.isNull())
        folded = QLatin1String("");
    return folded;
}

// The column text goes into the SQL unquoted. Each pair wraps the expression so far, the first
// innermost. SQLite's built-in lower() folds ASCII only, so É stays É here.
QString sqlFoldExpression(const char *column)
{
    static const struct {
        char16_t from;
        char to;
    } kPairs[] = {
        {0x015E, 's'}, {0x015F, 's'}, {0x011E, 'g'}, {0x011F, 'g'}, {0x0130, 'i'}, {0x0131, 'i'},
        {0x00C7, 'c'}, {0x00E7, 'c'}, {0x00D6, 'o'}, {0x00F6, 'o'}, {0x00DC, 'u'}, {0x00FC, 'u'},
    };
    QString expression = QString::fromLatin1(column);
    for (const auto &pair : kPairs)
        expression = QStringLiteral("REPLACE(%1,'%2','%3')")
                         .arg(expression, QString(QChar(pair.from)), QString(QLatin1Char(pair.to)));
    return QStringLiteral("lower(%1)").arg(expression);
}

bool PlaylistDb::backfillFoldedNames()
{
    if (!isOpen())
        return false;
    // Only a failed begin passes rollback as false, since no transaction is open then.
    const auto fail = [this](const char *stage, const QString &error, bool rollback) {
        qCWarning(logger::lcDatabase()).noquote()
            << QStringLiteral("folded backfill failed stage=%1 error=\"%2\"").arg(QLatin1String(stage), error);
        if (rollback)
            m_db.rollback();
        return false;
    };
    if (!m_db.transaction())
        return fail("begin", detail::errorText(m_db.lastError()), false);

    static const char *const kTables[] = {"live_streams", "vod_streams", "series", "m3u_channels"};
    for (const char *tableName : kTables) {
        const QString table = QString::fromLatin1(tableName);
        // Read the whole selection before updating: the update must not depend
        // on how SQLite walks a table (and its folded_name index) that changes.
        QList<QPair<qint64, QString>> pending;
        {
            // The inner scope destroys this query, and with it the read cursor, before any row of
            // the table is updated.
            QSqlQuery select(m_db);
            select.setForwardOnly(true);
            if (!select.exec(QStringLiteral("SELECT rowid, name FROM %1 WHERE folded_name IS NULL").arg(table)))
                return fail("select", detail::errorText(select), true);
            while (select.next())
                pending.append({select.value(0).toLongLong(), select.value(1).toString()});
        }
        if (pending.isEmpty())
            continue;
        // Prepared once per table, because a table name cannot be bound; only the two values
        // change per row.
        QSqlQuery update(m_db);
        if (!update.prepare(QStringLiteral("UPDATE %1 SET folded_name = ? WHERE rowid = ?").arg(table)))
            return fail("update", detail::errorText(update), true);
        for (const auto &[rowid, name] : std::as_const(pending)) {
            update.bindValue(0, foldForSearch(name));
            update.bindValue(1, rowid);
            if (!update.exec())
                return fail("update", detail::errorText(update), true);
        }
    }
    // SQLite can leave the transaction open when a commit fails, for instance on a busy database,
    // so it is rolled back explicitly.
    if (!m_db.commit()) {
        m_db.rollback();
        return false;
    }
    return true;
}

} // namespace storage
