#include "common/output/PavadzimesXlsx.h"

#include "common/data/Valodas.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/office/SheetReader.h"

#include <QDateTime>
#include <QFileInfo>

[[noreturn]] void gramatasKluda(const QString& cels, const QString& lapa, int rinda, const QString& kas) {
    throw core::Error(QStringLiteral("Failā %1 (%2) rindā %3: %4")
                          .arg(QFileInfo(cels).fileName(), lapa)
                          .arg(rinda)
                          .arg(kas));
}

QString gramatasTeksts(const QVariant& v) {
    if (!v.isValid()) return {};
    if (v.typeId() == QMetaType::Double) return core::shortestText(v.toDouble());
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString().trimmed();
}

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

QDate gramatasDatums(const QVariant& v, const QString& cels, const QString& lapa, int rinda) {
    if (!v.isValid()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return {};
    for (const char* f : {"dd.MM.yyyy", "yyyy-MM-dd", "dd.MM.yyyy hh:mm:ss", "dd.MM.yyyy hh:mm"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) return d.date();
        const QDate dd = QDate::fromString(t, QString::fromLatin1(f));
        if (dd.isValid()) return dd;
    }
    gramatasKluda(cels, lapa, rinda, QStringLiteral("\"%1\" nav datums").arg(t));
}

// ---- PAVADZIMES.XLSX

namespace {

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
    auto vajag = [&](const office::SheetTable& t, const char* kol) {
        const int i = t.fieldIndex(QString::fromLatin1(kol));
        if (i < 0)
            throw core::Error(QStringLiteral("Failā %1 lapā %2 nav kolonnas %3")
                                  .arg(QFileInfo(cels).fileName(), t.name, QString::fromLatin1(kol)));
        return i;
    };
    auto var = [](const office::SheetTable& t, const char* kol) {
        return t.fieldIndex(QString::fromLatin1(kol));
    };

    std::vector<PavXlsxGalva> galvas;
    // a transfer's head needs only its key, date and number; a sales waybill's also its client and sums
    const bool parv = veids == PavXlsxVeids::Parvietosanas;
    const auto pardosanai = [&](const char* kol) { return parv ? var(*g, kol) : vajag(*g, kol); };
    const int gIsn = vajag(*g, "ISN"), gDat = vajag(*g, "DATUMS"), gNr = vajag(*g, "NR_PAVADZ"),
              gKl = pardosanai("KLIENTS"), gReg = pardosanai("REG_NR"), gPvn = pardosanai("PVN_KODS"),
              gCit = pardosanai("CITAS_IZM"), gC18 = pardosanai("CITAS_18"), gPie = pardosanai("PIECENOJ"),
              gApm = pardosanai("APM_LIDZ"), gRev = var(*g, "PVN_REVERSS");
    for (int n = 0; n < g->rows.size(); ++n) {
        const auto& v = g->rows[n];
        PavXlsxGalva h;
        h.rinda = n + 2;
        h.isn = qint64(gramatasSkaitlis(v.value(gIsn), cels, g->name, h.rinda));
        h.datums = gramatasDatums(v.value(gDat), cels, g->name, h.rinda);
        if (!h.datums.isValid()) gramatasKluda(cels, g->name, h.rinda, QStringLiteral("nav datuma"));
        h.numurs = gramatasTeksts(v.value(gNr));
        h.klients = gramatasTeksts(v.value(gKl));
        h.regNr = gramatasTeksts(v.value(gReg));
        h.pvnKods = gramatasTeksts(v.value(gPvn));
        h.citasIzm = gramatasSkaitlis(v.value(gCit), cels, g->name, h.rinda);
        h.citas18 = gramatasSkaitlis(v.value(gC18), cels, g->name, h.rinda);
        h.piecenojums = gramatasSkaitlis(v.value(gPie), cels, g->name, h.rinda);
        h.apmLidz = gramatasDatums(v.value(gApm), cels, g->name, h.rinda);
        if (gRev >= 0) h.pvnReverss = gramatasTeksts(v.value(gRev));
        galvas.push_back(h);
    }
    const int dPav = vajag(*d, "ISPAVADZ"), dArt = vajag(*d, "ARTIKULS"), dGnos = vajag(*d, "GNOS"),
              dMerv = vajag(*d, "MERVIENIBA"), dIep = parv ? var(*d, "IEP_CENA") : vajag(*d, "IEP_CENA"),
              dDaudz = vajag(*d, "DAUDZUMS"), dArt2 = var(*d, "ARTIKULS2"), dArt7 = var(*d, "ARTIKULS7"),
              dPvn = parv ? vajag(*d, "NODOKLIS") : var(*d, "NODOKLIS"), dPard = var(*d, "PARD_CENA"),
              dPie = var(*d, "PIECENOJ"), dSert = var(*d, "SERTIFIKATS"), dVal = var(*d, "VALUTA");
    for (int n = 0; n < d->rows.size(); ++n) {
        const auto& v = d->rows[n];
        PavXlsxRinda r;
        r.rinda = n + 2;
        const qint64 pav = qint64(gramatasSkaitlis(v.value(dPav), cels, d->name, r.rinda));
        r.artikuls = gramatasTeksts(v.value(dArt)).left(25);
        if (dArt2 >= 0) r.artikuls2 = gramatasTeksts(v.value(dArt2)).left(25);
        if (dArt7 >= 0) r.artikuls7 = gramatasTeksts(v.value(dArt7)).left(50);
        r.nosaukums = gramatasTeksts(v.value(dGnos));
        r.mervieniba = gramatasTeksts(v.value(dMerv));
        if (dPvn >= 0) r.nodoklis = gramatasSkaitlis(v.value(dPvn), cels, d->name, r.rinda);
        r.iepCena = gramatasSkaitlis(v.value(dIep), cels, d->name, r.rinda);
        if (dPard >= 0) r.pardCena = gramatasSkaitlis(v.value(dPard), cels, d->name, r.rinda);
        r.daudzums = gramatasSkaitlis(v.value(dDaudz), cels, d->name, r.rinda);
        if (dPie >= 0) r.atlaide = gramatasSkaitlis(v.value(dPie), cels, d->name, r.rinda);
        if (dSert >= 0) r.sertifikats = gramatasTeksts(v.value(dSert));
        if (dVal >= 0) r.valuta = gramatasTeksts(v.value(dVal));
        for (auto& h : galvas)
            if (h.isn == pav) h.rindas.push_back(r);
    }
    return galvas;
}
