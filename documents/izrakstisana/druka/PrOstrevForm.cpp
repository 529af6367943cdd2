#include "documents/izrakstisana/druka/PrOstrevForm.h"

#include "common/helpers/Datumi.h"
#include "platform/core/NumberFormat.h"

namespace {

QDate ostrevDatums(const db::Value& v) {
    if (v.isNull()) return QDate();
    const QDateTime dt = v.toDateTime();
    return dt == db::zeroDateTime() ? QDate() : dt.date();
}

} // namespace

TPrOstrev::TPrOstrev(db::Connection& db)
    : TValutasRekins(
          db, QStringLiteral("PrOstrev"),
          QStringLiteral("N_KLIENT.LIGNR, N_KLIENT.LIGNO, O_PAVOUT.CITAS2_IZM, O_PAVOUT.CITAS2_18"),
          QStringLiteral("#0.00")) {
    TirdznAdreseNoNodalas = true;
    // this form keeps no report-run row
    QuickRep1.beforePrint = [this] { QuickRep1BeforePrint(); };
    el("DTKomentars")->enabled = true;

    const QFont f9 = rep::defaultFont(9);
    rep::Band* t = VirsrakstaJosla(118);
    const std::tuple<const char*, const char*, double, double, double> firma[] = {
        {"QRLabel28", "Piegādātājs", 0, 15, 159},
        {"QRLabel29", "Juridiskā adrese", 0, 19.5, 159},
        {"QRLabel30", "Izsniegšanas vieta", 0, 24, 159},
        {"QRLabel31", "Tālrunis", 0, 28.5, 60},
        {"QRLabel56", "Fakss", 95, 28.5, 64},
        {"QRLabel33", "Reģistrācijas Nr.", 0, 33, 60},
        {"QRLabel34", "PVN Nr.", 95, 33, 64},
        {"QRLabel35", "Banka", 0, 37.5, 60},
        {"QRLabel37", "Konta Nr.", 95, 37.5, 64},
    };
    for (const auto& [nos, cap, x, y, w] : firma)
        FirmasLauks(t, nos, QString::fromUtf8(cap), x, y, w);
    for (const auto& [nos, y] : {std::pair{"lbBanka2", 42.0}, std::pair{"lbBanka3", 46.5}})
        t->addLabel(QString::fromLatin1(nos), 31, y, 159, 4.5, QString())->font = f9;
    auto lauks = [&](const char* cap, const char* capText, const char* name, const char* field, double x,
                     double y, double w) {
        return ParakstsUnLauks(t, cap, QString::fromUtf8(capText), name, x, y, 30, w, field);
    };
    lauks("lbSanCap", "Saņēmējs", "DTKlients", "KLIENTS", 0, 53, 159)->font = rep::defaultFont(9, true);
    lauks("lbSanJurCap", "Juridiskā adrese", "DTAdrese", "ADRESE", 0, 57.5, 159);
    ParakstsUnLauks(t, "lbSanAdrCap", QStringLiteral("Saņem.adrese"), "QRDBText16", 0, 62, 30, 159);
    lauks("lbSanRegCap", "Reģistrācijas Nr.", "DTRegNr", "REGNR", 0, 66.5, 60);
    lauks("lbSanPvnCap", "PVN Nr.", "DTPvnKods", "PVNKODS", 95, 66.5, 64);
    FirmasLauks(t, "QRLabel49", QStringLiteral("Banka"), 0, 71, 60);
    FirmasLauks(t, "QRLabel50", QStringLiteral("Kods"), 95, 71, 64);
    lauks("lbSanKontsCap", "Konta Nr.", "DTKonts", "KONTS", 0, 75.5, 159);
    lauks("lbApmTerminsCap", "Apmaksas termiņš", "DTApmLidz", "APM_LIDZ", 0, 82, 60);
    ParakstsUnLauks(t, "lbApmNoteikCap", QStringLiteral("Apmaksas noteikumi"), "QRLabel32", 95, 82, 30, 64);
    t->addField(QStringLiteral("DTApmNoteikumi"), 126, 86.5, 64, 4.5, QStringLiteral("APMNOTEIKUMI"))->font =
        f9;
    for (const auto& [nos, y] : {std::pair{"QRLabel21", 91.0}, std::pair{"ValutasKurssTXT", 100.0},
                                 std::pair{"shLigumaDati", 104.5}})
        t->addLabel(QString::fromLatin1(nos), 0, y, 190, 4.5, QString())->font = f9;
    ParakstsUnLauks(t, "lbSoferisCap", QStringLiteral("Pārvadātājs :"), "shSoferis", 0, 95.5, 30, 159);

    rep::Band* par =
        QuickRep1.band(QStringLiteral("SummaryBand1"))->addChild(QStringLiteral("bndParaksti"), 30);
    const std::tuple<const char*, double, double, const char*> paraksti[] = {
        {"QRLabel15", 0, 1, ""},
        {"lbParaksts1", 0, 6, "Paraksts _____________________________"},
        {"lbZv1", 30, 10.5, "(z.v.)"},
        {"DatVardIzsniedza", 0, 15, ""},
        {"lbSanema", 100, 1, "Saņēma  ____________________________"},
        {"lbVardsUzvards", 120, 5.5, "(vārds, uzvārds)"},
        {"lbParaksts2", 100, 10, "Paraksts _____________________________"},
        {"lbZv2", 130, 14.5, "(z.v.)"},
        {"DatVardPienema", 100, 19, ""},
    };
    for (const auto& [nos, x, y, teksts] : paraksti)
        par->addLabel(QString::fromLatin1(nos), x, y, 90, 4.5, QString::fromUtf8(teksts))->font = f9;
}

double TPrOstrev::CitasIzmaksas() const {
    return rinda("CITAS2_IZM").toDouble();
}

void TPrOstrev::Dala() {
    el("TitleTXT")->caption = QStringLiteral("Pavadzīme Nr ") + rinda("PZ_SERIJA").toString() +
                              QLatin1Char(' ') + rinda("NR_PAVADZ").toString();
    el("lbBanka2")->caption = Isi(QStringLiteral("ISIBANKNOS2")).toString() + QLatin1Char(' ') +
                              Isi(QStringLiteral("ISINORREKINS2")).toString();
    el("lbBanka3")->caption = Isi(QStringLiteral("ISIBANKNOS3")).toString() + QLatin1Char(' ') +
                              Isi(QStringLiteral("ISINORREKINS3")).toString();
    el("QRLabel21")->caption = QStringLiteral("Apraksts : ") + rinda("INTRA_DARV").toString();
    el("shSoferis")->caption =
        MasinasTeksts(Savienojums(), rinda("ISMASINA").toInt(), rinda("SOFERIS").toString());
    el("ValutasKurssTXT")->caption = QStringLiteral("Valūta : ") + rinda("PAVADZ_VAL").toString() +
                                     QStringLiteral(" LB noteiktais valūtas kurss=") +
                                     core::shortestText(Kurss);
    const QDate ligums = ostrevDatums(rinda("LIGNO"));
    el("shLigumaDati")->caption = ligums.isValid() && ligums >= QDate(1900, 1, 1)
                                      ? QStringLiteral("Līgums ") + rinda("LIGNR").toString() +
                                            QStringLiteral(" no ") +
                                            ligums.toString(QStringLiteral("dd.MM.yyyy"))
                                      : QString();
    const QDate datums = ostrevDatums(rinda("DATUMS")), atkr = ostrevDatums(rinda("DAT_ATKR"));
    el("DatVardPienema")->caption = Isi(QStringLiteral("ISIIZRSANEMDATUMS")).toString() == QLatin1String("T")
                                        ? QStringLiteral("20___.gada '___'_________________________")
                                        : DatumsVardiem(atkr.isValid() && atkr > datums ? atkr : datums);
}
