/*
 * Turns the head and line tables of a workbook into waybills with their lines attached.
 * LasitPavadzimesXlsx loads the tables and PavadzimesNoTabulam does the rest: it finds the two
 * tables, resolves columns to indexes, builds the heads and then hangs each line on the head whose
 * key it names. The heads have to be complete before the lines are read. Cells pass through small
 * converters that throw core::Error on bad content, so one bad cell ends the reading and no
 * partial list is returned.
 */
#include "common/output/PavadzimesXlsx.h"

#include "common/data/Valodas.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/office/SheetReader.h"

#include <QDateTime>
#include <QFileInfo>

// Being noreturn lets gramatasDatums end with this call and no return statement.
[[noreturn]] void gramatasKluda(const QString& cels, const QString& lapa, int rinda, const QString& kas) {
    throw core::Error(QStringLiteral("Failā %1 (%2) rindā %3: %4")
                          .arg(QFileInfo(cels).fileName(), lapa)
                          .arg(rinda)
                          .arg(kas));
}

// A code typed as a number arrives as a double and goes through shortestText instead of QVariant's
// own conversion. Only the last branch trims, and an invalid cell gives an empty string.
QString gramatasTeksts(const QVariant& v) {
    if (!v.isValid()) return {};
    if (v.typeId() == QMetaType::Double) return core::shortestText(v.toDouble());
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString().trimmed();
}

// An empty cell or blank text counts as 0, so a caller can't tell it from a written zero. Text
// that doesn't parse throws with the row named.
double gramatasSkaitlis(const QVariant& v, const QString& cels, const QString& lapa, int rinda) {
    if (!v.isValid()) return 0;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return v.toDouble();
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return 0;
    const auto n = core::parseNumber(t);
    if (!n) gramatasKluda(cels, lapa, rinda, QStringLiteral("\"%1\" nav skaitlis").arg(t));
    return *n;
}

// A blank cell gives a null date, not an error, and the caller decides whether that is allowed:
// DATUMS must be filled, APM_LIDZ may be blank. A date-time loses its time.
QDate gramatasDatums(const QVariant& v, const QString& cels, const QString& lapa, int rinda) {
    if (!v.isValid()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return {};
    // fromString has to match the whole text, so forms with a time need their own entries.
    // "05.03.2024 14:30" fails the first three formats and gives 5 March 2024 by the fourth.
    for (const char* f : {"dd.MM.yyyy", "yyyy-MM-dd", "dd.MM.yyyy hh:mm:ss", "dd.MM.yyyy hh:mm"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) return d.date();
        const QDate dd = QDate::fromString(t, QString::fromLatin1(f));
        if (dd.isValid()) return dd;
    }
    gramatasKluda(cels, lapa, rinda, QStringLiteral("\"%1\" nav datums").arg(t));
}

// Keeps "no number" apart from 0, unlike gramatasSkaitlis: when outerCellNumber yields nothing the
// result is nullopt, and only a number goes on to the whole-number check.
std::optional<qint64> sunasVesels(const QVariant& v, const core::OuterPlace& kur, const QString& lauks) {
    const std::optional<double> d =
        core::outerCellNumber(v, kur, lauks, core::OuterNumber::Count, true, core::kPointFormat);
    if (!d) return std::nullopt;
    return core::outerWholeNumber(*d, kur, lauks);
}

// ---- PAVADZIMES.XLSX

namespace {

// The order of `vardi` is the order of preference: each name is sought through all tables before
// the next, so HEAD1 wins even when HEAD stands earlier in the file. The pointer leads into
// `lapas` and lasts only as long as that vector is unchanged.
const office::SheetTable* pavXlsxLapa(const QVector<office::SheetTable>& lapas, const QStringList& vardi) {
    for (const QString& v : vardi)
        for (const auto& l : lapas)
            if (l.name.compare(v, Qt::CaseInsensitive) == 0) return &l;
    return nullptr;
}

} // namespace

std::vector<PavXlsxGalva> LasitPavadzimesXlsx(const QString& cels, PavXlsxVeids veids) {
    QVector<office::SheetTable> lapas;
    QString kluda;
    // sheets or named ranges, whichever the file holds
    if (!office::SheetReader::readTables(cels, lapas, &kluda))
        throw core::Error(
            QStringLiteral("Failu %1 nevar nolasīt: %2").arg(QFileInfo(cels).fileName(), kluda));
    return PavadzimesNoTabulam(lapas, cels, veids);
}

// Works on tables already loaded; `cels` serves only to name the file in messages. The heads come
// back in table order, each with its lines in table order, and a head without lines stays in the
// result.
std::vector<PavXlsxGalva> PavadzimesNoTabulam(const QVector<office::SheetTable>& lapas, const QString& cels,
                                              PavXlsxVeids veids) {
    const office::SheetTable* g = pavXlsxLapa(lapas, {QStringLiteral("HEAD1"), QStringLiteral("HEAD")});
    const office::SheetTable* d = pavXlsxLapa(lapas, {QStringLiteral("DETAIL1"), QStringLiteral("DETAIL")});
    if (!g || !d)
        throw core::Error(TranslateLine(QStringLiteral("To_pavadz"),
                                        QStringLiteral("Saemtpavadzmesnodisketes1ClickM1"),
                                        QStringLiteral("Šķirkļa vārdi")) +
                          QStringLiteral(" HEAD1 un DETAIL1 (HEAD un DETAIL) failā %1 nav atrasti")
                              .arg(QFileInfo(cels).fileName()));
    // Gives the index of a column that must exist. It is called before the rows of its table are
    // walked, so a missing heading is reported even when the table has no rows.
    auto vajag = [&](const office::SheetTable& t, const char* kol) {
        const int i = t.fieldIndex(QString::fromLatin1(kol));
        if (i < 0)
            throw core::Error(QStringLiteral("Failā %1 lapā %2 nav kolonnas %3")
                                  .arg(QFileInfo(cels).fileName(), t.name, QString::fromLatin1(kol)));
        return i;
    };
    // Gives -1 for a column that isn't there, which the code below either tests or passes to
    // value().
    auto var = [](const office::SheetTable& t, const char* kol) {
        return t.fieldIndex(QString::fromLatin1(kol));
    };

    const QString fails = QFileInfo(cels).fileName();
    // a number of the kind, the cell read as before and then held to the kind's bound
    const auto skaitlis = [&](const QVariant& v, const office::SheetTable& t, int rinda, const char* kol,
                              core::OuterNumber veids) {
        return core::checkOuterNumber(gramatasSkaitlis(v, cels, t.name, rinda), {fails, rinda},
                                      QString::fromLatin1(kol), veids);
    };
    // a key must be a whole number a 64-bit integer holds, never a cast of 1e22
    const auto atslega = [&](const QVariant& v, const office::SheetTable& t, int rinda, const char* kol) {
        return core::outerWholeNumber(gramatasSkaitlis(v, cels, t.name, rinda), {fails, rinda},
                                      QString::fromLatin1(kol));
    };

    std::vector<PavXlsxGalva> galvas;
    // a transfer's head needs only its key, date and number; a sales waybill's also its client and sums
    const bool parv = veids == PavXlsxVeids::Parvietosanas;
    // For a transfer these may be -1. The head loop reads them unchecked, since value() of a Qt
    // list returns an invalid QVariant for an index out of range, and the converters turn that
    // into empty text, 0 or a null date.
    const auto pardosanai = [&](const char* kol) { return parv ? var(*g, kol) : vajag(*g, kol); };
    const int gIsn = vajag(*g, "ISN"), gDat = vajag(*g, "DATUMS"), gNr = vajag(*g, "NR_PAVADZ"),
              gKl = pardosanai("KLIENTS"), gReg = pardosanai("REG_NR"), gPvn = pardosanai("PVN_KODS"),
              gCit = pardosanai("CITAS_IZM"), gC18 = pardosanai("CITAS_18"), gPie = pardosanai("PIECENOJ"),
              gApm = pardosanai("APM_LIDZ"), gRev = var(*g, "PVN_REVERSS");
    for (int n = 0; n < g->rows.size(); ++n) {
        const auto& v = g->rows[n];
        PavXlsxGalva h;
        // Rows count from 0 and the heading is taken as row 1, so the first data row is reported
        // as row 2.
        h.rinda = n + 2;
        h.isn = atslega(v.value(gIsn), *g, h.rinda, "ISN");
        h.datums = gramatasDatums(v.value(gDat), cels, g->name, h.rinda);
        // Catches only the blank date; text that is no date has already thrown in gramatasDatums.
        if (!h.datums.isValid()) gramatasKluda(cels, g->name, h.rinda, QStringLiteral("nav datuma"));
        h.numurs = gramatasTeksts(v.value(gNr));
        h.klients = gramatasTeksts(v.value(gKl));
        h.regNr = gramatasTeksts(v.value(gReg));
        h.pvnKods = gramatasTeksts(v.value(gPvn));
        h.citasIzm = skaitlis(v.value(gCit), *g, h.rinda, "CITAS_IZM", core::OuterNumber::Sum);
        h.citas18 = skaitlis(v.value(gC18), *g, h.rinda, "CITAS_18", core::OuterNumber::Sum);
        h.piecenojums = skaitlis(v.value(gPie), *g, h.rinda, "PIECENOJ", core::OuterNumber::Percent);
        h.apmLidz = gramatasDatums(v.value(gApm), cels, g->name, h.rinda);
        if (gRev >= 0) h.pvnReverss = gramatasTeksts(v.value(gRev));
        galvas.push_back(h);
    }
    // The kinds differ here: a transfer must have NODOKLIS and may lack IEP_CENA, a sales waybill
    // the other way round. An optional column that is absent leaves the field at its default,
    // except IEP_CENA, which is read anyway and becomes 0.
    const int dPav = vajag(*d, "ISPAVADZ"), dArt = vajag(*d, "ARTIKULS"), dGnos = vajag(*d, "GNOS"),
              dMerv = vajag(*d, "MERVIENIBA"), dIep = parv ? var(*d, "IEP_CENA") : vajag(*d, "IEP_CENA"),
              dDaudz = vajag(*d, "DAUDZUMS"), dArt2 = var(*d, "ARTIKULS2"), dArt7 = var(*d, "ARTIKULS7"),
              dPvn = parv ? vajag(*d, "NODOKLIS") : var(*d, "NODOKLIS"), dPard = var(*d, "PARD_CENA"),
              dPie = var(*d, "PIECENOJ"), dSert = var(*d, "SERTIFIKATS"), dVal = var(*d, "VALUTA");
    for (int n = 0; n < d->rows.size(); ++n) {
        const auto& v = d->rows[n];
        PavXlsxRinda r;
        r.rinda = n + 2;
        const qint64 pav = atslega(v.value(dPav), *d, r.rinda, "ISPAVADZ");
        // Longer article codes are cut without an error, to 25 characters here and for ARTIKULS2,
        // and to 50 for ARTIKULS7.
        r.artikuls = gramatasTeksts(v.value(dArt)).left(25);
        if (dArt2 >= 0) r.artikuls2 = gramatasTeksts(v.value(dArt2)).left(25);
        if (dArt7 >= 0) r.artikuls7 = gramatasTeksts(v.value(dArt7)).left(50);
        r.nosaukums = gramatasTeksts(v.value(dGnos));
        r.mervieniba = gramatasTeksts(v.value(dMerv));
        if (dPvn >= 0)
            r.nodoklis = skaitlis(v.value(dPvn), *d, r.rinda, "NODOKLIS", core::OuterNumber::Percent);
        r.iepCena = skaitlis(v.value(dIep), *d, r.rinda, "IEP_CENA", core::OuterNumber::Price);
        if (dPard >= 0)
            r.pardCena = skaitlis(v.value(dPard), *d, r.rinda, "PARD_CENA", core::OuterNumber::Price);
        r.daudzums = skaitlis(v.value(dDaudz), *d, r.rinda, "DAUDZUMS", core::OuterNumber::Quantity);
        if (dPie >= 0)
            r.atlaide = skaitlis(v.value(dPie), *d, r.rinda, "PIECENOJ", core::OuterNumber::Percent);
        if (dSert >= 0) r.sertifikats = gramatasTeksts(v.value(dSert));
        if (dVal >= 0) r.valuta = gramatasTeksts(v.value(dVal));
        // The line is copied into each head with its key, so two heads sharing an ISN both get it,
        // and a line whose key matches no head is left out without a message.
        for (auto& h : galvas)
            if (h.isn == pav) h.rindas.push_back(r);
    }
    return galvas;
}
