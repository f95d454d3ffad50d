// Replacing the stored guide with a downloaded document, and the on-air
// window the manager answers from.
#include "guide/epgworker.h"

#include "guide/private/parsepipeline.h"
#include "guide/xmltv.h"
#include "logger/logger.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <vector>

namespace guide {

namespace {

constexpr int kProgressEvery = 5000;
// 5000 is a multiple of the rows per INSERT, so progress lands on its exact row counts.
static_assert(kProgressEvery % storage::GuideWriter::kBatchRows == 0);
constexpr std::size_t kBatchRows = storage::GuideWriter::kBatchRows;
using Keys = storage::GuideWriter::Keys;

} // namespace

bool EpgWorker::finalizeReplaceTransaction(detail::ParsePipeline &pipeline, qint64 documentSize,
                                           const QByteArray &digestHex, const QString &sourceSignature,
                                           qint64 receivedSize)
{
    qCDebug(logger::lcEpg()).noquote() << QStringLiteral("parsing xmltv body sizeKB=%1").arg(documentSize / 1024);
    QElapsedTimer timer;
    timer.start();

    // Taken before the replacement deletes them: a broken guide is weighed against it.
    const int storedBefore = m_store.programmeCount();
    // The transaction is opened lazily, when the first programme is read or
    // the document ended without one.
    storage::GuideWriter::Replacement replace(m_store);
    QByteArray pending; // rows read and not yet written, as the pipeline encodes them
    std::vector<storage::EncodedProgramme> rows;
    std::vector<qsizetype> offsets;
    int lastReport = 0;
    const int total = m_replaceEstimate;
    bool corrupt = false;

    // Writes the rows read so far; on the last call the remainder too.
    // False on a failure (replace.failure() set, or corrupt), or a cancel.
    const auto flush = [&](bool last) -> bool {
        rows.clear();
        offsets.clear();
        for (qsizetype at = 0; at < pending.size();) {
            offsets.push_back(at);
            if (!detail::ParsePipeline::decode(pending, &at, &rows.emplace_back())) {
                corrupt = true;
                return false;
            }
        }
        std::size_t done = 0;
        while (rows.size() - done >= kBatchRows || (last && done < rows.size())) {
            if (isCancelled()) {
                qCInfo(logger::lcEpg()).noquote()
                    << QStringLiteral("cancel requested during insert done=%1 total=%2 rolling back")
                           .arg(replace.inserted())
                           .arg(std::max(total, replace.inserted() + int(rows.size() - done)));
                return false;
            }
            const int written = replace.insert(&rows[done], rows.size() - done);
            if (written == 0)
                return false;
            done += std::size_t(written);
            if (replace.inserted() - lastReport >= kProgressEvery) {
                lastReport = replace.inserted();
                emit saveProgress(replace.inserted(), std::max(total, replace.inserted()));
            }
        }
        pending.remove(0, done < offsets.size() ? offsets[done] : pending.size());
        return true;
    };
    const auto cancelledAfterRead = [&](const char *logLine) {
        qCInfo(logger::lcEpg()).noquote() << logLine;
        replace.rollback();
        m_store.writeMeta(Keys::status, QStringLiteral("none"));
        emit canceled();
        return false;
    };
    const auto failWith = [&](const QString &text) {
        m_store.markFailed(text);
        emit failed(text);
        return false;
    };
    const auto failUnreadable = [&] {
        qCCritical(logger::lcEpg()).noquote() << "guide rows could not be read back from the spool";
        replace.rollback();
        return failWith(tr("Could not store the downloaded guide."));
    };
    // The reading thread has been at the document since the download began;
    // this thread stores what it has read.
    detail::ParsePipeline::Block block;
    bool insertCancelled = false;
    while (pipeline.next(block)) {
        const int blockRows = block.rows;
        if (pending.isEmpty())
            pending = std::move(block.bytes);
        else
            pending.append(block.bytes);
        block = {};
        if (!replace.isOpen()) {
            if (!replace.begin()) {
                pipeline.stop();
                return failWith(replace.failure());
            }
            emit saveProgress(0, std::max(total, blockRows));
        }
        if (!flush(false)) {
            pipeline.stop();
            if (corrupt)
                return failUnreadable();
            if (!replace.failure().isEmpty())
                return failWith(replace.failure());
            insertCancelled = true;
            break;
        }
    }
    pipeline.stop();
    if (insertCancelled) {
        replace.rollback();
        m_store.writeMeta(Keys::status, QStringLiteral("none"));
        emit canceled();
        return false;
    }
    if (pipeline.failed())
        return failUnreadable();
    const XmltvReader::State state = pipeline.state();
    const detail::ParsePipeline::Outcome &reader = pipeline.outcome();
    if (state == XmltvReader::State::Cancelled)
        return cancelledAfterRead(replace.isOpen() ? "cancel requested during insert, rolling back"
                                                   : "cancel requested right after parsing, rolling back");

    const int read = reader.accepted;
    qCInfo(logger::lcEpg()).noquote()
        << QStringLiteral("parsed programmes=%1 elapsed=%2 ms").arg(read).arg(timer.elapsed());
    if (read == 0 && documentSize > 0)
        qCWarning(logger::lcEpg()).noquote() << QStringLiteral("parsed 0 programmes size=%1").arg(documentSize);
    if (reader.timezoneLess)
        qCInfo(logger::lcEpg()).noquote()
            << QStringLiteral("programmes without a time zone read as UTC count=%1").arg(reader.timezoneLess);
    if (reader.unparseable)
        qCWarning(logger::lcEpg()).noquote()
            << QStringLiteral("skipped programmes with unparseable timestamps count=%1").arg(reader.unparseable);
    if (reader.missingChannel)
        qCWarning(logger::lcEpg()).noquote()
            << QStringLiteral("skipped programmes missing channel id count=%1").arg(reader.missingChannel);
    const bool tooLong = state == XmltvReader::State::TokenTooLong;
    const QString parseError = state == XmltvReader::State::Failed || tooLong ? reader.error : QString();
    // A guide read with an error is stored only over a smaller one, and then
    // not as complete: its digest is not kept, so the next check reads it again.
    QString brokenText;
    if (!parseError.isEmpty()) {
        const QString line = QStringLiteral("xmltv parse error programmes=%1 error=\"%2\"").arg(read).arg(parseError);
        // A body cut short is kept from a stored guide: only the first part
        // of it arrived. Without a stored guide, its programmes beat none.
        const bool cutOverStored = reader.endedEarly && !m_store.readMeta(Keys::updated).isEmpty();
        if (read == 0 || tooLong || cutOverStored) {
            // Nothing usable came out of this body (an error page, a body cut
            // before its first programme or over a stored guide), or it was
            // refused as hostile: keep the stored guide.
            qCCritical(logger::lcEpg()).noquote() << line;
            replace.rollback();
            return failWith(tr("The program guide could not be read: %1").arg(parseError));
        }
        if (storedBefore < 0 || storedBefore >= read) {
            qCCritical(logger::lcEpg()).noquote()
                << line + QStringLiteral(" stored=%1 keeping stored guide").arg(storedBefore);
            replace.rollback();
            return failWith(tr("The provider's guide is broken (%1) and was not used; the stored guide is kept.")
                                .arg(parseError));
        }
        qCWarning(logger::lcEpg()).noquote() << line + QStringLiteral(" stored=%1 storing the part read").arg(storedBefore);
        brokenText = tr("The provider's guide is broken (%1); only the %n programme(s) before it are stored.", nullptr, read)
                         .arg(parseError);
    } else if (read == 0) {
        qCWarning(logger::lcEpg()).noquote()
            << QStringLiteral("guide without programmes stored=%1 keeping stored guide").arg(storedBefore);
        replace.rollback();
        return failWith(storedBefore > 0 ? tr("The provider's guide lists no programmes; the stored guide is kept.")
                                         : tr("The provider's guide lists no programmes."));
    }

    if (isCancelled())
        return cancelledAfterRead(replace.isOpen() ? "cancel requested just before commit, rolling back"
                                                   : "cancel requested right after parsing, rolling back");
    if (!replace.isOpen() && !replace.begin())
        return failWith(replace.failure());
    if (!flush(true)) {
        if (corrupt)
            return failUnreadable();
        if (!replace.failure().isEmpty())
            return failWith(replace.failure());
        return cancelledAfterRead("cancel requested just before commit, rolling back");
    }
    if (replace.inserted() > 0)
        emit saveProgress(replace.inserted(), replace.inserted());

    switch (replace.rebuildIndexes([this] { return isCancelled(); })) {
    case storage::GuideWriter::Replacement::Outcome::Done:
        break;
    case storage::GuideWriter::Replacement::Outcome::Cancelled:
        return cancelledAfterRead("cancel requested just before commit, rolling back");
    case storage::GuideWriter::Replacement::Outcome::Failed:
        return failWith(replace.failure());
    }
    if (isCancelled())
        return cancelledAfterRead("cancel requested just before commit, rolling back");

    const bool broken = !brokenText.isEmpty();
    const bool metaOk = m_store.writeMeta(Keys::hash, broken ? QString() : QString::fromLatin1(digestHex))
                     && m_store.writeMeta(Keys::length, broken ? QString() : QString::number(receivedSize))
                     && m_store.writeMeta(Keys::updated,
                                          QString::number(QDateTime::currentSecsSinceEpoch()))
                     && m_store.writeMeta(Keys::signature, sourceSignature)
                     && m_store.writeMeta(Keys::status, broken ? QStringLiteral("failed") : QStringLiteral("complete"))
                     && m_store.writeMeta(Keys::error, brokenText);
    if (!metaOk) {
        replace.rollback();
        return failWith(QStringLiteral("Meta write failed."));
    }
    if (!replace.commit())
        return failWith(replace.failure());
    qCInfo(logger::lcEpg()).noquote() << QStringLiteral("program guide saved programmes=%1").arg(replace.inserted());
    refreshOnAir(QDateTime::currentSecsSinceEpoch());
    if (broken) {
        emit failed(brokenText);
        m_store.checkpoint();
        return false;
    }
    return true;
}

void EpgWorker::refreshOnAir(qlonglong nowUtc)
{
    if (!ensureOpen())
        return;
    emit onAirWindowReady(readOnAirWindow(nowUtc));
}

OnAirWindow EpgWorker::readOnAirWindow(qint64 nowUtc)
{
    OnAirWindow window;
    window.fromUtc = nowUtc;
    window.toUtc = nowUtc + kOnAirWindowSecs;
    if (!m_store.readWindow(window.fromUtc, window.toUtc, &window.rows, &window.following))
        window.toUtc = window.fromUtc; // covers nothing: the store answers
    return window;
}

} // namespace guide
