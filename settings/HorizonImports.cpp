/*
 * Turns the rows of a workbook sheet into rows of O_QUIVOKONTI. The sheet is read into memory
 * first and its column names are resolved to indexes once. Each row then passes through the two
 * cell readers, is checked against the posting kinds, N_DEPART and O_APMKONTI, and is bound to one
 * reused upsert. The writes sit in a save scope that is committed and replaced batch by batch, so
 * a stop or an exception loses just the open batch.
 */
#include "settings/HorizonImports.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include "settings/KontesanasKartes.h"
#include <QDateTime>
#include <QSet>
#include <optional>

namespace {
// Gives a cell as text. A whole number that arrives as a double is printed without fraction or
// exponent, so 5310.0 becomes "5310" and can match a stored code; 12.5 falls through to
// toString(). NaN fails the range test and falls through as well.
QString horizonTeksts(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QString();
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // the range first: a number past 2^63 has no 64-bit whole-number form to compare with
        if (qAbs(d) < 9.2e18 && d == qint64(d)) return QString::number(qint64(d));
    }
    return v.toString();
}

// Gives a cell as a key: text is trimmed first (" 7 " gives 7), a fraction is cut off (7.9 gives
// 7), and blank or unreadable content gives 0, which the import treats as no key.
int horizonSkaitlis(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return 0;
    bool ok = false;
    const double d =
        v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    return ok ? int(d) : 0;
}
} // namespace

int ImportetHorizonSagatavi(db::Connection& c, const QString& fails, const Lietotajs& l,
                            const std::function<void(const QString&)>& zinot, ui::IProgress& progress) {
    // The right is checked before the workbook is opened, so a refused user causes neither reading
    // nor writing.
    PrasitTiesibas(l, RakstitajaVeids::SistemasIestatisana, Darbiba::Jauns);
    const QString& lietotajs = l.LietotajaVards;
    office::SheetTable lapa;
    QString kluda;
    if (!office::SheetReader::readSheet(fails, QString(), lapa, &kluda)) throw core::Error(kluda);

    const int kGnos = lapa.fieldIndex(QStringLiteral("GNOS"));
    const int kNodala = lapa.fieldIndex(QStringLiteral("ISNODALA"));
    const int kId = lapa.fieldIndex(QStringLiteral("Sistēmas ID"));
    const int kNom = lapa.fieldIndex(QStringLiteral("PK_NOM"));
    const int kKods = lapa.fieldIndex(QStringLiteral("Kods"));
    const int kNos = lapa.fieldIndex(QStringLiteral("Nosaukums"));
    const int kDebets = lapa.fieldIndex(QStringLiteral("PK_NDARAPR"));
    const int kOper = lapa.fieldIndex(QStringLiteral("OPERACIJA"));
    const int kApm = lapa.fieldIndex(QStringLiteral("ISAPMAKSVEIDS"));
    if (!lapa.rows.isEmpty()) {
        // The first hit in this order decides the message. PK_NDARAPR is not among them: without
        // that column suna() yields an empty variant and DEBETS gets empty text.
        const std::pair<bool, const char*> trukst[] = {
            {kGnos < 0, "Nav atrasts lauks GNOS, imports pārtraukts !!!"},
            {kNodala < 0, "Nav atrasts lauks ISNODALA, imports pārtraukts !!!"},
            {kId < 0, "Nav atrasts lauks Sistēmas ID, imports pārtraukts !!!"},
            {kNom < 0 || kKods < 0 || kNos < 0,
             "Nav atrasts kāds no laukiem PK_NOM, Kods vai Nosaukums, imports pārtraukts !!!"},
            {kOper < 0, "Nav atrasts lauks OPERACIJA, imports pārtraukts !!!"},
            {kApm < 0, "Nav atrasts lauks ISAPMAKSVEIDS, imports pārtraukts !!!"}};
        for (const auto& [truks, teksts] : trukst)
            if (truks) {
                zinot(QString::fromUtf8(teksts));
                return 0;
            }
    }

    const QSet<QString> veidi(GramatojumuVeidi().cbegin(), GramatojumuVeidi().cend());
    QSet<int> trukstNodalas;
    db::Query ieraksts(
        c, QStringLiteral(
               "UPDATE OR INSERT INTO O_QUIVOKONTI (GNOS, ISNODALA, IEVDAT, IEVKODS, EDITDAT, EDITKODS, "
               "TIPS, PAMATS, OPERACIJA, ISAPMAKSVEIDS, DEBETS) VALUES (:GNOS, :ISNODALA, :DAT, :KODS, "
               ":DAT, :KODS, :TIPS, :PAMATS, :OPERACIJA, :ISAPMAKSVEIDS, :DEBETS) "
               "MATCHING (GNOS, ISNODALA, ISAPMAKSVEIDS)"));
    const QString kods = lietotajs.left(20);
    // rakstitas counts the upserts run, saglabatas those already committed; a stop reports the
    // second, because the difference is undone with the open scope.
    int rakstitas = 0, saglabatas = 0;
    int skaititajs = 1;
    std::optional<db::SaveScope> save(std::in_place, c);
    progress.setRange(int(lapa.rows.size()));
    for (const QVector<QVariant>& r : std::as_const(lapa.rows)) {
        progress.step();
        if (progress.cancelled()) {
            save.reset();
            zinot(PartrauktsSaglabatas(saglabatas));
            return saglabatas;
        }
        // A missing column (negative index) or a row shorter than the header gives an empty
        // variant instead of an access past the end.
        auto suna = [&r](int k) { return k >= 0 && k < r.size() ? r[k] : QVariant(); };
        const QString gnos = horizonTeksts(suna(kGnos));
        const int nodala = horizonSkaitlis(suna(kNodala));
        const int apm = horizonSkaitlis(suna(kApm));
        // The row's work is a lambda so that a skipped row can leave with return and still reach
        // the batch counter below.
        [&] {
            if (nodala > 0 && !gnos.isEmpty()) {
                if (trukstNodalas.contains(nodala)) return;
                if (db::scalar<int>(c, QStringLiteral("SELECT ISN FROM N_DEPART WHERE ISN=:ISN"),
                                    {{"ISN", nodala}}) == 0) {
                    zinot(QStringLiteral("Nav atrasta nodaļa pēc ISNODALA=") + QString::number(nodala));
                    trukstNodalas.insert(nodala);
                    return;
                }
            }
            if (!veidi.contains(gnos)) {
                zinot(QStringLiteral("Nav atrasts sarasktā nosaukums ") + gnos);
                return;
            }
            // The lookup yields 0 when there is no such row, so key 0 itself has to be refused
            // separately.
            if (db::scalar<int>(c, QStringLiteral("SELECT ISN FROM O_APMKONTI WHERE ISN=:ISN"),
                                {{"ISN", apm}}) == 0 ||
                apm == 0) {
                zinot(QStringLiteral("Nav atrasts apmaksas veids pēc ISAPMAKSVEIDS=") + QString::number(apm));
                return;
            }
            if (nodala <= 0) return;
            // Blank parts keep their place: "5310", "" and "Preces" are joined to "5310||Preces",
            // so the three positions stay recognisable.
            const QStringList pamats{horizonTeksts(suna(kNom)).trimmed(),
                                     horizonTeksts(suna(kKods)).trimmed(),
                                     horizonTeksts(suna(kNos)).trimmed()};
            ieraksts.setParam(u"GNOS", gnos);
            ieraksts.setParam(u"ISNODALA", nodala);
            ieraksts.setParam(u"DAT", core::now());
            ieraksts.setParam(u"KODS", kods);
            ieraksts.setParam(u"TIPS", horizonTeksts(suna(kId)));
            ieraksts.setParam(u"PAMATS", pamats.join(QLatin1Char('|')));
            ieraksts.setParam(u"OPERACIJA", horizonTeksts(suna(kOper)));
            ieraksts.setParam(u"ISAPMAKSVEIDS", apm);
            ieraksts.setParam(u"DEBETS", horizonTeksts(suna(kDebets)));
            ieraksts.exec();
            ++rakstitas;
        }();
        // Skipped rows count too. The counter starts at 1, so the first commit comes after row 499
        // and the next after row 999; a stop before row 700 therefore keeps what rows 1 to 499
        // wrote.
        if (++skaititajs % 500 == 0) {
            save->commit();
            saglabatas = rakstitas;
            save.emplace(c);
        }
    }
    save->commit();
    return rakstitas;
}
