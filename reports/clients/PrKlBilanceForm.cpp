#include "reports/clients/PrKlBilanceForm.h"
#include "reports/clients/PavadzimesNumurs.h"

#include "common/aprekini/KlientaBilance.h"
#include "platform/core/Clock.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "reports/clients/KlientuIzkartojums.h"
#include "reports/ramis/AtlasesJosla.h"

#include <QSet>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// One part of the statement: its flag, what it reads, its row's date and key, its client column, the
// table whose approval and department the conditions read, and the line values it carries.
struct Dala {
    int flag;
    const char* no;        // FROM … WHERE … (the fixed part; %K the client's join condition)
    const char* datums;    // the row's date
    const char* atslega;   // the row's key
    const char* klients;   // the row's client column
    const char* dokuments; // the table of NELEGALIZ and ISNODALA
    const char* vertibas;  // the line values: waybill date, number, due date, total; payment or return date,
                           // number, amount, class; returned amount; breakdown amount (a waybill's series
                           // comes after them all, put before its number as each row is read)
    const char* flagi = nullptr; // the row's flag where the part gives rows of two kinds
};

#define TUKSS_PZ                                                                                             \
    "CAST(NULL AS TIMESTAMP), CAST(NULL AS VARCHAR(60)), CAST(NULL AS TIMESTAMP), CAST(0 AS DOUBLE "         \
    "PRECISION)"
#define BEZ_APM "CAST(0 AS DOUBLE PRECISION), CAST(NULL AS INTEGER)"
#define LIDZ "CAST(:DATLIDZ AS TIMESTAMP) + 1"
// the returns' splits reached from the returns of the period's dates, never read whole
// and the payments' links from the payments
#define SAITES "LEFT JOIN O_APMPAV ON O_APMPAV.ISAPMAKS = O_APMAKS.ISN"
#define SADALE "LEFT JOIN O_ATGSADAL ON O_ATGSADAL.ISATGPAV = O_ATGPAV.ISN"
// the payment's kind, whose class is found in the few kinds read once (a look-up per row cost a fifth
// of reading the payments)
#define KLASE "O_APMAKS.ISAPMAKSVEIDS"

const Dala Dalas[] = {
    {1, "O_PAVADZ JOIN N_KLIENT ON %K WHERE O_PAVADZ.DAT_SANEM < " LIDZ, "O_PAVADZ.DAT_SANEM", "O_PAVADZ.ISN",
     "O_PAVADZ.ISKLIENT", "O_PAVADZ",
     "O_PAVADZ.DAT_SANEM, O_PAVADZ.NR_PAVADZ, "
     "O_PAVADZ.APM_LIDZ, CAST(COALESCE(O_PAVADZ.KOPSUMMA, 0) AS DOUBLE PRECISION), CAST(NULL AS TIMESTAMP), "
     "CAST(NULL AS VARCHAR(60)), " BEZ_APM ", CAST(0 AS DOUBLE PRECISION), CAST(NULL AS DOUBLE PRECISION)"},
    {2, "O_PAVOUT JOIN N_KLIENT ON %K WHERE O_PAVOUT.DATUMS < " LIDZ, "O_PAVOUT.DATUMS", "O_PAVOUT.ISN",
     "O_PAVOUT.ISKLIENT", "O_PAVOUT",
     "O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, "
     "O_PAVOUT.APM_LIDZ, CAST(COALESCE(O_PAVOUT.KOPSUMMA, 0) AS DOUBLE PRECISION), CAST(NULL AS TIMESTAMP), "
     "CAST(NULL AS VARCHAR(60)), " BEZ_APM ", CAST(0 AS DOUBLE PRECISION), CAST(NULL AS DOUBLE PRECISION)"},
    // each return up to the end, once: what its splits up to the end leave, 10 when it has such a split,
    // 3 when it has none (split later or never, it counts whole, as the client's balance counts it)
    {3, "O_ATGPAV JOIN N_KLIENT ON %K WHERE O_ATGPAV.DATUMS < " LIDZ, "O_ATGPAV.DATUMS", "O_ATGPAV.ISN",
     "O_ATGPAV.ISKLIENT", "O_ATGPAV",
     TUKSS_PZ ", O_ATGPAV.DATUMS, CAST(O_ATGPAV.NR_PAVADZ AS VARCHAR(60)), " BEZ_APM
              ", CAST(COALESCE(O_ATGPAV.KOPSUMMA, 0) - COALESCE((SELECT SUM(S.SUMMA) FROM O_ATGSADAL S WHERE "
              "S.ISATGPAV = O_ATGPAV.ISN AND S.DATUMS < " LIDZ
              "), 0) AS DOUBLE PRECISION), CAST(NULL AS DOUBLE PRECISION)",
     "IIF(EXISTS (SELECT 1 FROM O_ATGSADAL S WHERE S.ISATGPAV = O_ATGPAV.ISN AND S.DATUMS < " LIDZ
     "), 10, 3)"},
    // the splits of the period's returns, in one walk over those returns: up to the end, of a return
    // whose waybill is gone (a supplier's receiving waybill, a buyer's sales waybill), 8, counted; after
    // the end, 9, shown in the breakdown and counted nowhere, since their return's line still holds what
    // is not split by the end
    {8,
     "O_ATGPAV JOIN N_KLIENT ON %K " SADALE " WHERE O_ATGSADAL.ISN IS NOT NULL AND O_ATGPAV.DATUMS < " LIDZ
     " AND (O_ATGSADAL.DATUMS >= " LIDZ " OR (O_ATGSADAL.DATUMS < " LIDZ
     " AND ((O_ATGPAV.FROM_WHAT = 1 AND NOT EXISTS (SELECT 1 FROM O_PAVADZ P WHERE P.ISN = "
     "O_ATGSADAL.ISPAVADZ)) OR (O_ATGPAV.FROM_WHAT = 2 AND NOT EXISTS (SELECT 1 FROM O_PAVOUT P WHERE P.ISN "
     "= O_ATGSADAL.ISPAVADZ)))))",
     "O_ATGPAV.DATUMS", "O_ATGSADAL.ISN", "O_ATGPAV.ISKLIENT", "O_ATGPAV",
     TUKSS_PZ ", O_ATGPAV.DATUMS, CAST(O_ATGPAV.NR_PAVADZ AS VARCHAR(60)), " BEZ_APM
              ", CAST(IIF(O_ATGSADAL.DATUMS < " LIDZ
              ", COALESCE(O_ATGSADAL.SUMMA, 0), 0) AS DOUBLE PRECISION), CAST(IIF(O_ATGSADAL.DATUMS < " LIDZ
              ", NULL, COALESCE(O_ATGSADAL.SUMMA, 0)) AS DOUBLE PRECISION)",
     "IIF(O_ATGSADAL.DATUMS < " LIDZ ", 8, 9)"},
    // payments linked to nothing, and links of payments for waybills that are gone: one walk over the
    // period's payments, each with its links
    {4,
     "O_APMAKS JOIN N_KLIENT ON %K " SAITES " WHERE O_APMAKS.APMAKS_DAT < " LIDZ
     " AND (O_APMPAV.ISN IS NULL OR (O_APMAKS.SANEM_IZR = 1 AND NOT EXISTS (SELECT 1 FROM O_PAVADZ P JOIN "
     "N_KLIENT K2 ON K2.ISN = P.ISKLIENT WHERE P.ISN = O_APMPAV.ISPAVADZ)) OR (O_APMAKS.SANEM_IZR = 2 AND "
     "NOT "
     "EXISTS (SELECT 1 FROM O_PAVOUT P JOIN N_KLIENT K2 ON K2.ISN = P.ISKLIENT WHERE P.ISN = "
     "O_APMPAV.ISPAVADZ)))",
     "O_APMAKS.APMAKS_DAT", "COALESCE(O_APMPAV.ISN, O_APMAKS.ISN)", "O_APMAKS.ISKLIENT", "O_APMAKS",
     TUKSS_PZ ", O_APMAKS.APMAKS_DAT, CAST(O_APMAKS.APMAKS_DOK AS VARCHAR(60)), "
              "CAST(COALESCE(IIF(O_APMPAV.ISN IS NULL, O_APMAKS.APMAKS_SUM, O_APMPAV.SUMMA), 0) AS DOUBLE "
              "PRECISION), " KLASE ", CAST(0 AS DOUBLE PRECISION), IIF(O_APMPAV.ISN IS NULL, "
              "CAST(COALESCE(O_APMAKS.APMAKS_SUM, 0) AS DOUBLE PRECISION), CAST(NULL AS DOUBLE PRECISION))",
     "IIF(O_APMPAV.ISN IS NULL, 4, 5)"},
    // the unallocated remainders, found among the period's payments: the remainders' index holds those
    // of every year
    {6,
     "O_APMAKS JOIN N_KLIENT ON %K WHERE O_APMAKS.APMAKS_DAT < " LIDZ " AND O_APMAKS.PARPALIKUM + 0 > 0.005",
     "O_APMAKS.APMAKS_DAT", "O_APMAKS.ISN", "O_APMAKS.ISKLIENT", "O_APMAKS",
     TUKSS_PZ ", O_APMAKS.APMAKS_DAT, CAST(O_APMAKS.APMAKS_DOK AS VARCHAR(60)), "
              "CAST(COALESCE(O_APMAKS.PARPALIKUM, 0) AS DOUBLE PRECISION), " KLASE
              ", CAST(0 AS DOUBLE PRECISION), CAST(NULL AS DOUBLE PRECISION)"},
    // links of payments up to the end for waybills dated after it: read from the links dated after the
    // end, which are few, each joined to its payment; the payment's date kept off its index, which
    // would walk every payment of the period
    {7,
     "O_APMPAV JOIN O_APMAKS ON O_APMAKS.ISN = O_APMPAV.ISAPMAKS JOIN N_KLIENT ON %K WHERE "
     "O_APMPAV.DAT_PAVADZ >= " LIDZ " AND O_APMAKS.APMAKS_DAT + 0 < " LIDZ,
     "O_APMAKS.APMAKS_DAT + 0", "O_APMPAV.ISN", "O_APMAKS.ISKLIENT", "O_APMAKS",
     TUKSS_PZ ", O_APMAKS.APMAKS_DAT, CAST(O_APMAKS.APMAKS_DOK AS VARCHAR(60)), "
              "CAST(COALESCE(O_APMPAV.SUMMA, 0) AS DOUBLE PRECISION), " KLASE
              ", CAST(0 AS DOUBLE PRECISION), CAST(NULL AS DOUBLE PRECISION)"},
};

#undef TUKSS_PZ
#undef BEZ_APM
#undef KLASE
#undef SADALE
#undef SAITES
#undef LIDZ

// An amount as "%.2f" writes it (the printed "%10.2f" without its leading blanks), made without the
// C library's formatting, which is dear on every line of a long run.
QString Divas(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    if (r.ec != std::errc()) return QString::asprintf("%.2f", v);
    return QString::fromLatin1(buf, r.ptr - buf);
}

// A breakdown entry: the amount, "-" and the date, then a blank.
QString Ieraksts(double summa, const QDateTime& datums) {
    QString t = Divas(summa);
    if (t.size() < 8) t.prepend(QString(8 - t.size(), QLatin1Char(' ')));
    return t + QLatin1Char('-') + core::dateText(datums.date()) + QLatin1Char(' ');
}

bool IrDatums(const QDateTime& d) {
    return d.isValid() && d.date() > QDate(1899, 12, 30);
}

// The fields a line's values are worked from and into, found once per run: by name in each of the
// statement's rows they cost more than the values themselves.
enum BilancesLauks {
    lShKlientaRekviziti,
    lKLIENTS,
    lREGNR,
    lISKLIENT,
    lMAXPARADS,
    lFLAG,
    lISN,
    lSODPROC,
    lR_PZDAT,
    lR_PZNR,
    lR_APMLIDZ,
    lR_PZSUMMA,
    lR_AADAT,
    lR_AANR,
    lR_SUMMA,
    lR_APMVEIDS,
    lR_ATGR,
    lR_PIEZ,
    lR_PZSER,
    lPZdatums,
    lApmLidz,
    lApmAtgrdat,
    lPZNumurs,
    lApmAtgrNr,
    lPiezimes,
    lPZAtlikums,
    lPZSummaPerioda,
    lSodaNauda,
    lPZSumma,
    lBanka,
    lKase,
    lCits,
    lAtgr,
    lKavetasDienas,
    lLaukuSkaits
};
const char* const BilancesLauki[lLaukuSkaits] = {"ShKlientaRekviziti",
                                                 "KLIENTS",
                                                 "REGNR",
                                                 "ISKLIENT",
                                                 "MAXPARADS",
                                                 "FLAG",
                                                 "ISN",
                                                 "SODPROC",
                                                 "R_PZDAT",
                                                 "R_PZNR",
                                                 "R_APMLIDZ",
                                                 "R_PZSUMMA",
                                                 "R_AADAT",
                                                 "R_AANR",
                                                 "R_SUMMA",
                                                 "R_APMVEIDS",
                                                 "R_ATGR",
                                                 "R_PIEZ",
                                                 "R_PZSER",
                                                 "PZdatums",
                                                 "ApmLidz",
                                                 "ApmAtgrdat",
                                                 "PZNumurs",
                                                 "ApmAtgrNr",
                                                 "Piezimes",
                                                 "PZAtlikums",
                                                 "PZSummaPerioda",
                                                 "SodaNauda",
                                                 "PZSumma",
                                                 "Banka",
                                                 "Kase",
                                                 "Cits",
                                                 "Atgr",
                                                 "KavetasDienas"};

} // namespace

TPrKlBilance::TPrKlBilance(db::Connection& db)
    : TKlientuAtskaite(db, QStringLiteral("PrKlBilance"), QStringLiteral("KLIENTU BILANCE")) {
    QuickRep1.page.landscape = true;
    QuickRep1.printIfEmpty = true;
    QuickRep1.previewZoom = rep::PreviewZoom::WholePage;
    LapasPlatums(QuickRep1, 277);
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
                  {"AgentuAtlase", "Aģents(-i):"},
                  {"KlientuAtlase", "Klients(-i) :"}},
                 nullptr);
    TuksasAtlases(QuickRep1);

    // the line values, worked out as each row is read
    for (const char* n : {"PZdatums", "ApmLidz", "ApmAtgrdat"})
        ReportSQL.addCalcField(QString::fromLatin1(n), db::FieldType::DateTime);
    for (const char* n :
         {"PZSumma", "Banka", "Kase", "Cits", "Atgr", "PZAtlikums", "PZSummaPerioda", "SodaNauda"})
        ReportSQL.addCalcField(QString::fromLatin1(n), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("KavetasDienas"), db::FieldType::Integer);
    ReportSQL.addCalcField(QStringLiteral("ShKlientaRekviziti"), db::FieldType::Text, 200);
    ReportSQL.addCalcField(QStringLiteral("PZNumurs"), db::FieldType::Text, 20);
    ReportSQL.addCalcField(QStringLiteral("ApmAtgrNr"), db::FieldType::Text, 20);
    ReportSQL.addCalcField(QStringLiteral("Piezimes"), db::FieldType::Text, 600);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { aprekinat(ds); };

    QRGroup1 = QuickRep1.addGroup(
        QStringLiteral("QRGroup1"), [this] { return QVariant(grupasAtslega()); }, 10, 11);
    QRGroup1->footer()->name = QStringLiteral("QRKlientaBeigas");
    KlientuTabula t(QuickRep1, QRBand3, QRBand2, QRBand4, QRGroup1);
    t.kolonna("Pavadz. datums", "PZdatums", 17, false)->mask = QStringLiteral("dd.MM.yyyy");
    t.kolonna("Pavadz. sērija, numurs", "PZNumurs", 20, false, true);
    t.kolonna("Plānotais apmaks. datums", "ApmLidz", 17, false)->mask = QStringLiteral("dd.MM.yyyy");
    rep::Element* summa = t.kolonna("Pavadz. kopējā summa", "PZSumma", 16, false, false, "#0.00");
    summa->mask = QStringLiteral("#0.00");
    summa->align = Qt::AlignRight | Qt::AlignTop;
    t.virs("APMAKSĀTS / ATGRIEZTS", 5);
    t.kolonna("Datums", "ApmAtgrdat", 17, false)->mask = QStringLiteral("dd.MM.yyyy");
    t.kolonna("Banka", "Banka", 15);
    t.kolonna("Kase", "Kase", 15);
    t.kolonna("Cits apmaksas veids", "Cits", 15);
    t.kolonna("Atgrieztā prece", "Atgr", 15);
    t.kolonna("Pavadzīmes atlikums", "PZAtlikums", 16);
    const double tekX = t.x;
    QRBand3->addLabel(QStringLiteral("KopAtlikumsTitle"), tekX, 5, 16, 8, QStringLiteral("Kopējais atlikums"))
        ->font = rep::defaultFont(7, true);
    rep::Element* tek = QRBand2->addExpression(QStringLiteral("KopejaisAtlikums"), tekX, 0.5, 16, 4,
                                               [this] { return QVariant(Divas(m_tekosais)); });
    tek->font = rep::defaultFont(8);
    tek->align = Qt::AlignRight | Qt::AlignTop;
    t.x += 17;
    t.kolonna("Apmaksas / Atgriešanas Nr", "ApmAtgrNr", 18, false, true);
    t.kolonna("Kavētās dienas", "KavetasDienas", 10, false);
    rep::Element* sods = t.kolonna("Soda nauda uz ", "SodaNauda", 15);
    (void)sods;
    QRBand3->element(QStringLiteral("SodaNaudaTitle"))->name = QStringLiteral("lbSodaNauda");
    t.kolonna("Apmaksas/atgriešanas atšifrējums pa maksājumiem", "Piezimes", 277 - t.x, false, true);

    // the period sums: the waybills of the period only
    rep::Sum* kopPerioda =
        QuickRep1.addSum(QStringLiteral("KopPZSummaPerioda"), QStringLiteral("PZSummaPerioda"));
    rep::Sum* grPerioda =
        QuickRep1.addSum(QStringLiteral("GrPZSummaPerioda"), QStringLiteral("PZSummaPerioda"), QRGroup1);
    const double sx = QRBand2->element(QStringLiteral("PZSumma"))->left;
    QRBand4->addSum(QStringLiteral("SumPZSummaPerioda"), sx, 1, 16, 4, kopPerioda, QStringLiteral("#0.00"))
        ->align = Qt::AlignRight | Qt::AlignTop;
    QRGroup1->footer()
        ->addSum(QStringLiteral("GrSumPZSummaPerioda"), sx, 1, 16, 4, grPerioda, QStringLiteral("#0.00"))
        ->align = Qt::AlignRight | Qt::AlignTop;
    t.etiketes("Kopā klientam:", "Kopā atskaitē:");
    const double ax = QRBand2->element(QStringLiteral("PZAtlikums"))->left;
    rep::Sum* grAtl = QuickRep1.element(QStringLiteral("GrSumPZAtlikums"))->sum;
    rep::Sum* kopAtl = QuickRep1.element(QStringLiteral("SumPZAtlikums"))->sum;
    QRGroup1->footer()
        ->addLabel(QStringLiteral("BeiguTeksts"), ax - 40, 6, 39, 4,
                   QStringLiteral("Klienta beigu atlikums :"))
        ->font = rep::defaultFont(8, true);
    QRGroup1->footer()
        ->addExpression(QStringLiteral("shKlientaBeigas"), ax, 6, 33, 4,
                        [this, grAtl] {
                            return QVariant(QString::asprintf("%10.2f", grAtl->value() + KlientaSakAtlikums(
                                                                                             grupasAtslega()))
                                                .trimmed());
                        })
        ->font = rep::defaultFont(8, true);
    QRBand4->addLabel(QStringLiteral("KopBeiguTeksts"), ax - 40, 6, 39, 4, QStringLiteral("Beigu atlikums :"))
        ->font = rep::defaultFont(8, true);
    QRBand4
        ->addExpression(QStringLiteral("shBeiguAtlikums"), ax, 6, 33, 4,
                        [this, kopAtl] {
                            return QVariant(
                                QString::asprintf("%10.2f", kopAtl->value() + KopSakAtlikums).trimmed());
                        })
        ->font = rep::defaultFont(8, true);

    // the group heading: the first row's client and the group's opening balance
    rep::Band* galva = QRGroup1->header();
    galva
        ->addField(QStringLiteral("ShKlientaRekviziti"), 0, 0.5, 277, 4, QStringLiteral("ShKlientaRekviziti"))
        ->font = rep::defaultFont(8, true);
    galva
        ->addLabel(QStringLiteral("SakTeksts"), 0, 5, 50, 4, QStringLiteral("Klienta sākotnējais atlikums :"))
        ->font = rep::defaultFont(8, true);
    galva
        ->addExpression(QStringLiteral("KlientaSakAtlikums"), 51, 5, 30, 4,
                        [this] {
                            return QVariant(QString::asprintf("%10.2f", core::roundMoney(KlientaSakAtlikums(
                                                                            grupasAtslega())))
                                                .trimmed());
                        })
        ->font = rep::defaultFont(8, true);
    galva->beforePrint = [this] {
        m_tekosais = KlientaSakAtlikums(grupasAtslega());
        return true;
    };
    QRBand2->beforePrint = [this] { return drukat(); };

    // the printing rules of the columns
    QRBand2->element(QStringLiteral("PZSumma"))->onPrint = [this](QString& t) {
        const QDateTime pz = lauks(lPZdatums).asDateTime();
        const QDate d = pz.date();
        if (!IrDatums(pz) || d < DatumsNo || d > DatumsLidz)
            t = QLatin1Char('(') + (IrDatums(pz) ? t.trimmed() : QString()) + QLatin1Char(')');
    };
    for (const char* n : {"ApmAtgrdat", "ApmAtgrNr"})
        QRBand2->element(QString::fromLatin1(n))->onPrint = [this](QString& t) {
            if (!IrDatums(lauks(lApmAtgrdat).asDateTime())) t.clear();
        };
    QRBand2->element(QStringLiteral("ApmLidz"))->onPrint = [this](QString& t) {
        if (!IrDatums(lauks(lApmLidz).asDateTime())) t.clear();
    };
    QRBand2->element(QStringLiteral("PZdatums"))->onPrint = [this](QString& t) {
        if (!IrDatums(lauks(lPZdatums).asDateTime())) t.clear();
    };
}

bool TPrKlBilance::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("KlientuVeids"))
        KlientuVeids = v.toInt();
    else if (n == QLatin1String("Apstiprinasana"))
        Apstiprinasana = v.toInt();
    else if (n == QLatin1String("SummetPec"))
        SummetPec = v.toInt();
    else if (n == QLatin1String("KavetasUzSodien"))
        KavetasUzSodien = v.toInt();
    else
        return false;
    return true;
}

QString TPrKlBilance::grupasAtslega() const {
    auto& f = const_cast<TPrKlBilance&>(*this);
    return (SummetPec == 1 ? f.lauks(lREGNR) : f.lauks(lKLIENTS)).asString();
}

void TPrKlBilance::PirmsVaicajuma() {
    m_parametri = db::Params();
    KopSakAtlikums = 0;
    m_nokartots.clear();
    m_sakAtlikumi.clear();
    m_adreses.clear();
    m_rekviziti.clear();
    m_klases.clear();
    m_lauki.clear();
    m_gatavs = false;
    KavetasDatums = KavetasUzSodien != 0 ? core::today() : DatumsLidz;
    if (rep::Element* e = QuickRep1.element(QStringLiteral("lbSodaNauda")))
        e->caption = QStringLiteral("Soda nauda uz ") + KavetasDatums.toString(QStringLiteral("dd.MM.yyyy"));

    QString veids;
    if (KlientuVeids == 1) veids = QStringLiteral(" AND N_KLIENT.PIEGADAT = 'T'");
    if (KlientuVeids == 2) veids = QStringLiteral(" AND N_KLIENT.PIRCEJS = 'T'");
    const auto apstiprinasana = [this](const QString& d) {
        if (Apstiprinasana == 1)
            return QStringLiteral(" AND (%1.NELEGALIZ IS NULL OR %1.NELEGALIZ <> 'T')").arg(d);
        if (Apstiprinasana == 2) return QStringLiteral(" AND %1.NELEGALIZ = 'T'").arg(d);
        return QString();
    };
    const QString kopejas = QStringLiteral(
        "SELECT N_KLIENT.GNOS, %1, N_KLIENT.SAKATLDAT, N_KLIENT.SAKATLSUM, %2, %3, %4, N_KLIENT.SODPROC, "
        "N_KLIENT.REGNR, N_KLIENT.MAXPARADS, ");
    QStringList dalas;
    const QString bezSerijas = QStringLiteral("CAST(NULL AS VARCHAR(30))");
    // Only what can print is read: the rows of the period, and the waybills before it that a payment or a
    // return of the period settles. A client whose rows all lie before the period keeps its group (its
    // opening balance and footer) through a row of its own (21) that prints nothing.
    const QString nokartotas = QStringLiteral(" JOIN (SELECT L.ISPAVADZ FROM O_APMAKS A JOIN O_APMPAV L ON "
                                              "L.ISAPMAKS = A.ISN WHERE A.APMAKS_DAT >= "
                                              ":DATNO AND A.APMAKS_DAT < CAST(:DATLIDZ AS TIMESTAMP) + 1 "
                                              "UNION SELECT S.ISPAVADZ FROM O_ATGPAV R JOIN "
                                              "O_ATGSADAL S ON S.ISATGPAV = R.ISN WHERE R.DATUMS >= :DATNO "
                                              "AND R.DATUMS < CAST(:DATLIDZ AS TIMESTAMP) + "
                                              "1) NK ON NK.ISPAVADZ = %1.ISN WHERE ");
    // Over every client, a part of many rows matches its rows to the clients read once into a hash:
    // looking each row's client up by its key cost as much as reading the row. The parts of few rows
    // (the waybills before the period, the splits, the later waybills' links) and a selection of
    // clients keep the key, where a hash would read every client for a handful of rows.
    const auto saite = [this](const Dala& d, bool daudz) {
        const QString k = QString::fromLatin1(d.klients);
        return daudz && KlientuWhere.isEmpty() ? QStringLiteral("N_KLIENT.ISN + 0 = %1 + 0").arg(k)
                                               : QStringLiteral("N_KLIENT.ISN = %1").arg(k);
    };
    for (const Dala& d : Dalas) {
        const QString dok = QString::fromLatin1(d.dokuments);
        const QString datums = QString::fromLatin1(d.datums);
        const auto dala = [&](const QString& no, const QString& periods) {
            db::ColumnList kol;
            kol.add(QStringLiteral("ISNODALA"), dok + QStringLiteral(".ISNODALA"))
                .add(QStringLiteral("ISKLIENT"), QString::fromLatin1(d.klients))
                .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
                .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"))
                .add(QStringLiteral("ISAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
            dalas << kopejas.arg(d.flagi ? QString::fromLatin1(d.flagi) : QString::number(d.flag), datums,
                                 QString::fromLatin1(d.atslega), QString::fromLatin1(d.klients)) +
                         QString::fromLatin1(d.vertibas) + QStringLiteral(", ") +
                         (d.flag == 1 || d.flag == 2 ? dok + QStringLiteral(".PZ_SERIJA") : bezSerijas) +
                         QStringLiteral(" FROM ") + no + periods.arg(datums) + apstiprinasana(dok) +
                         Un({&NodaluWhere, &KlientuWhere, &KlGrupuWhere, &AgentuWhere}, kol) + veids;
        };
        const auto no = [&](bool daudz) {
            return QString::fromLatin1(d.no).replace(QLatin1String("%K"), saite(d, daudz));
        };
        dala(no(d.flag != 8 && d.flag != 7), QStringLiteral(" AND %1 >= :DATNO"));
        if (d.flag == 1 || d.flag == 2) {
            QString pirms = no(false);
            dala(pirms.replace(pirms.indexOf(QLatin1String(" WHERE ")), 7, nokartotas.arg(dok)),
                 QStringLiteral(" AND %1 < :DATNO"));
        }
    }
    {
        // the clients with documents before the period only (on the same approval and conditions)
        db::ColumnList kol;
        kol.add(QStringLiteral("ISKLIENT"), QStringLiteral("N_KLIENT.ISN"))
            .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
            .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"))
            .add(QStringLiteral("ISAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
        dalas
            << QStringLiteral(
                   "SELECT N_KLIENT.GNOS, 21, N_KLIENT.SAKATLDAT, N_KLIENT.SAKATLSUM, N_KLIENT.SAKATLDAT, 0, "
                   "N_KLIENT.ISN, N_KLIENT.SODPROC, N_KLIENT.REGNR, N_KLIENT.MAXPARADS, "
                   "CAST(NULL AS TIMESTAMP), CAST(NULL AS VARCHAR(60)), CAST(NULL AS TIMESTAMP), "
                   "CAST(0 AS DOUBLE PRECISION), CAST(NULL AS TIMESTAMP), CAST(NULL AS VARCHAR(60)), "
                   "CAST(0 AS DOUBLE PRECISION), CAST(NULL AS INTEGER), CAST(0 AS DOUBLE PRECISION), "
                   "CAST(NULL AS DOUBLE PRECISION), CAST(NULL AS VARCHAR(30)) "
                   "FROM N_KLIENT WHERE ") +
                   IrDokumentiPirms(apstiprinasana) + Un({&KlientuWhere, &KlGrupuWhere, &AgentuWhere}, kol) +
                   veids;
    }
    // the clients with a start balance, each with one row
    db::ColumnList kol;
    kol.add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
    dalas << QStringLiteral(
                 "SELECT N_KLIENT.GNOS, 20, N_KLIENT.SAKATLDAT, N_KLIENT.SAKATLSUM, N_KLIENT.SAKATLDAT, 0, "
                 "N_KLIENT.ISN, N_KLIENT.SODPROC, N_KLIENT.REGNR, "
                 "N_KLIENT.MAXPARADS, CAST(NULL AS TIMESTAMP), CAST(NULL AS VARCHAR(60)), CAST(NULL AS "
                 "TIMESTAMP), "
                 "CAST(0 AS DOUBLE PRECISION), CAST(NULL AS TIMESTAMP), CAST(NULL AS VARCHAR(60)), "
                 "CAST(0 AS DOUBLE PRECISION), CAST(NULL AS INTEGER), CAST(0 AS DOUBLE PRECISION), CAST(NULL "
                 "AS DOUBLE PRECISION), CAST(NULL AS VARCHAR(30)) "
                 "FROM N_KLIENT WHERE N_KLIENT.SAKATLSUM <> 0") +
                 Un({&AgentuWhere, &KlientuIsnWhere, &KlGrupuWhere}, kol) + veids;
    // every part gives each of its rows once (a return with several splits is one row by its EXISTS), so
    // the parts are only put together, not sorted for duplicates
    m_sql = QStringLiteral("SELECT * FROM (") + dalas.join(QStringLiteral(" UNION ALL ")) +
            QStringLiteral(
                ") U (KLIENTS, FLAG, SAKATLDAT, SAKATLSUM, DATUMS, ISN, ISKLIENT, SODPROC, REGNR, "
                "MAXPARADS, R_PZDAT, R_PZNR, R_APMLIDZ, R_PZSUMMA, R_AADAT, R_AANR, R_SUMMA, R_APMVEIDS, "
                "R_ATGR, R_PIEZ, R_PZSER)");
    // the rows are put in order once read (kartot): the engine's sort would carry every row's client
    // name, a long text, through work files
    m_orderBy.clear();
}

// The group's rows together, one client's after another's, each in one order on every run: by the
// registration number where the groups are by it, the name, the client, the part, the date and the key.
void TPrKlBilance::kartot() {
    KartotRindas(ReportSQL,
                 SummetPec == 1 ? std::vector<int>{8, 0, 6, 1, 4, 5} : std::vector<int>{0, 6, 1, 4, 5});
}

void TPrKlBilance::Sagatavot() {
    m_tekosais = 0;
    m_gatavs = false;
    if (!ReportSQL.active()) return;
    kartot();
    {
        // the payment kinds' classes, read once for the waybills' payments and the statement's rows
        db::Query q(Savienojums(), QStringLiteral("SELECT ISN, BANKAKASECITS FROM O_APMKONTI"), &Lasisana());
        for (q.open(); !q.eof(); q.next())
            m_klases.insert(q.field(0).asInt64(), q.field(1).asInt());
    }
    // what settles each waybill within the period: its payments, then its returned goods, in date order
    const auto sanem = [](const db::Value& v) { return v.toInt() == 1 ? 1 : 2; };
    {
        db::Query q(
            Savienojums(),
            QStringLiteral(
                "SELECT O_APMPAV.ISPAVADZ, O_APMAKS.ISKLIENT, O_APMAKS.SANEM_IZR, O_APMAKS.APMAKS_DAT, "
                "O_APMPAV.SUMMA, O_APMAKS.ISAPMAKSVEIDS, O_APMAKS.APMAKS_DOK FROM O_APMAKS "
                "JOIN O_APMPAV ON O_APMPAV.ISAPMAKS = O_APMAKS.ISN WHERE O_APMAKS.APMAKS_DAT >= :DATNO "
                "AND O_APMAKS.APMAKS_DAT < CAST(:DATLIDZ AS TIMESTAMP) + 1 "
                "ORDER BY O_APMAKS.APMAKS_DAT, O_APMAKS.ISN, O_APMPAV.ISN"),
            &Lasisana());
        q.setParam(u"DATNO", DatumsNo);
        q.setParam(u"DATLIDZ", DatumsLidz);
        for (q.open(); !q.eof(); q.next()) {
            Nokartots& n =
                m_nokartots[{sanem(q.field(2).value()), q.field(0).asInt64(), q.field(1).asInt64()}];
            const double s = q.field(4).asDouble();
            apmaksasKolonna(q.field(5).value(), n.banka, n.kase, n.cits) += s;
            n.piezimes += Ieraksts(s, q.field(3).asDateTime());
            if (!n.irApmaksa) {
                n.pirmaisDat = q.field(3).asDateTime();
                n.pirmaisNr = q.field(6).asString();
            }
            n.irApmaksa = true;
            n.pedejaisDat = q.field(3).asDateTime();
            n.pedejaisNr = q.field(6).asString();
        }
    }
    {
        db::Query q(Savienojums(),
                    QStringLiteral(
                        "SELECT O_ATGSADAL.ISPAVADZ, O_ATGPAV.ISKLIENT, O_ATGPAV.FROM_WHAT, O_ATGPAV.DATUMS, "
                        "O_ATGSADAL.SUMMA, O_ATGPAV.NR_PAVADZ FROM O_ATGPAV JOIN O_ATGSADAL ON "
                        "O_ATGSADAL.ISATGPAV = O_ATGPAV.ISN WHERE O_ATGPAV.DATUMS >= :DATNO AND "
                        "O_ATGPAV.DATUMS < CAST(:DATLIDZ AS TIMESTAMP) + 1 "
                        // a split after the end is not yet made: its return's line holds it
                        "AND O_ATGSADAL.DATUMS < CAST(:DATLIDZ AS TIMESTAMP) + 1 "
                        "ORDER BY O_ATGPAV.DATUMS, O_ATGPAV.ISN, O_ATGSADAL.ISN"),
                    &Lasisana());
        q.setParam(u"DATNO", DatumsNo);
        q.setParam(u"DATLIDZ", DatumsLidz);
        for (q.open(); !q.eof(); q.next()) {
            Nokartots& n =
                m_nokartots[{sanem(q.field(2).value()), q.field(0).asInt64(), q.field(1).asInt64()}];
            const double s = q.field(4).asDouble();
            n.atgr += s;
            n.piezimes += Ieraksts(s, q.field(3).asDateTime());
            n.irAtgriesana = true;
            n.atgrDat = q.field(3).asDateTime();
            n.atgrNr = q.field(5).asString();
        }
    }
    {
        // the addresses of the rows' clients: a few by their keys, many in one read of the clients
        QSet<qint64> klienti;
        for (int r = 0; r < ReportSQL.fetchedCount(); ++r)
            klienti.insert(ReportSQL.value(r, 6).toInt64());
        const bool daudzi = klienti.size() > 50;
        db::Condition kuri;
        if (!daudzi && !klienti.isEmpty())
            kuri.add(QStringLiteral("ISN"), db::Op::In,
                     std::vector<db::Value>(klienti.cbegin(), klienti.cend()));
        db::Query q(Savienojums(),
                    QStringLiteral("SELECT ISN, ADRESE FROM N_KLIENT") +
                        (kuri.isEmpty()
                             ? QString()
                             : QStringLiteral(" WHERE ") + kuri.sql(db::ColumnList{QStringLiteral("ISN")})),
                    &Lasisana());
        kuri.bind(q);
        if (!klienti.isEmpty())
            for (q.open(); !q.eof(); q.next())
                if (const qint64 k = q.field(0).asInt64(); klienti.contains(k))
                    m_adreses.insert(k, q.field(1).asString());
    }
    m_gatavs = true;
    ReportSQL.recalculate();

    // each group's opening balance: its distinct clients' balances on the day before the period, on
    // the same documents as its lines
    db::Condition papildus = NodaluWhere;
    if (Apstiprinasana == 2) papildus.add(QStringLiteral("NELEGALIZ"), db::Op::Equal, {QStringLiteral("T")});
    const QDateTime vakar(DatumsNo.addDays(-1), QTime(0, 0));
    QHash<QString, QSet<qint64>> grupas;
    std::vector<qint64> visi;
    QSet<qint64> redzeti;
    const int kol = SummetPec == 1 ? 8 : 0;
    for (int r = 0; r < ReportSQL.fetchedCount(); ++r) {
        const qint64 k = ReportSQL.value(r, 6).toInt64();
        grupas[ReportSQL.value(r, kol).toString()].insert(k);
        if (!redzeti.contains(k)) visi.push_back(k);
        redzeti.insert(k);
    }
    const QHash<qint64, double> bilances =
        KlientuBilances(Savienojums(), visi, Apstiprinasana == 1, papildus, vakar, &Lasisana());
    for (auto g = grupas.cbegin(); g != grupas.cend(); ++g)
        for (qint64 k : g.value()) {
            m_sakAtlikumi[g.key()] += bilances.value(k);
            KopSakAtlikums += bilances.value(k);
        }
    ReportSQL.first();
}

double& TPrKlBilance::apmaksasKolonna(const db::Value& veids, double& banka, double& kase,
                                      double& cits) const {
    // the kind's class: 0 bank, 1 cash, any other value other; no kind, a kind that is gone or one
    // without a class is bank
    const int klase = veids.isNull() ? 0 : m_klases.value(veids.toInt64());
    return klase == 0 ? banka : klase == 1 ? kase : cits;
}

db::DataField TPrKlBilance::lauks(int kurs) {
    if (m_lauki.empty()) {
        std::vector<int> vietas;
        for (const char* n : BilancesLauki) {
            const QString vards = QString::fromLatin1(n);
            const int i = ReportSQL.fieldIndex(vards);
            if (i < 0) ReportSQL.field(vards); // says which is missing
            vietas.push_back(i);
        }
        m_lauki = std::move(vietas);
    }
    return ReportSQL.field(m_lauki[size_t(kurs)]);
}

void TPrKlBilance::aprekinat(db::DataSet&) {
    // the rows are worked out once, when what settles the waybills is known
    if (!m_gatavs) return;
    const auto f = [&](BilancesLauks l) { return lauks(l); };
    const qint64 isn = f(lISN).asInt64(), klients = f(lISKLIENT).asInt64();
    // one client's heading is the same on each of his lines
    auto rekviziti = m_rekviziti.find(klients);
    if (rekviziti == m_rekviziti.end())
        rekviziti = m_rekviziti.insert(klients, (f(lKLIENTS).asString() + QStringLiteral(" Reģ. Nr :") +
                                                 f(lREGNR).asString() + QStringLiteral(" Adrese :") +
                                                 m_adreses.value(klients) + QStringLiteral(" Max parāds:") +
                                                 QString::number(f(lMAXPARADS).asDouble(), 'f', 2))
                                                    .left(200));
    f(lShKlientaRekviziti).setValue(*rekviziti);
    const int flag = f(lFLAG).asInt();
    double banka = 0, kase = 0, cits = 0, atgr = 0, pzSumma = 0;
    QDateTime pzDat, apmLidz, aaDat;
    QString pzNr, aaNr, piezimes;
    if (flag == 1 || flag == 2) {
        pzDat = f(lR_PZDAT).asDateTime();
        pzNr = SerijaUnNumurs(f(lR_PZSER).asString(), f(lR_PZNR).asString());
        apmLidz = f(lR_APMLIDZ).asDateTime();
        pzSumma = f(lR_PZSUMMA).asDouble();
        const auto i = m_nokartots.find({flag, isn, klients});
        if (i != m_nokartots.end()) {
            const Nokartots& n = i->second;
            banka = n.banka, kase = n.kase, cits = n.cits, atgr = n.atgr;
            piezimes = n.piezimes;
            if (n.irApmaksa) {
                // a sales waybill shows its first payment, a receiving waybill its last
                aaDat = flag == 2 ? n.pirmaisDat : n.pedejaisDat;
                aaNr = flag == 2 ? n.pirmaisNr : n.pedejaisNr;
            }
            if (n.irAtgriesana) aaDat = n.atgrDat, aaNr = n.atgrNr;
        }
    } else if (flag < 20) {
        aaDat = f(lR_AADAT).asDateTime();
        aaNr = f(lR_AANR).asString();
        const double s = f(lR_SUMMA).asDouble();
        apmaksasKolonna(f(lR_APMVEIDS).value(), banka, kase, cits) += s;
        atgr = f(lR_ATGR).asDouble();
        if (!f(lR_PIEZ).isNull()) piezimes = Ieraksts(f(lR_PIEZ).asDouble(), aaDat);
    }
    const auto datums = [](const QDateTime& d) { return IrDatums(d) ? db::Value(d) : db::Value(); };
    f(lPZdatums).setValue(datums(pzDat));
    f(lApmLidz).setValue(datums(apmLidz));
    f(lApmAtgrdat).setValue(datums(aaDat));
    f(lPZNumurs).setValue(pzNr.left(20));
    f(lApmAtgrNr).setValue(aaNr.left(20));
    f(lPiezimes).setValue(piezimes.left(600));
    // the start-balance rows and the rows keeping a client's group
    if (flag >= 20) {
        for (BilancesLauks n : {lPZAtlikums, lPZSummaPerioda, lSodaNauda})
            f(n).setValue(0.0);
        for (BilancesLauks n : {lPZSumma, lBanka, lKase, lCits, lAtgr, lKavetasDienas})
            f(n).clear();
        return;
    }
    f(lPZSumma).setValue(pzSumma);
    f(lBanka).setValue(banka);
    f(lKase).setValue(kase);
    f(lCits).setValue(cits);
    f(lAtgr).setValue(atgr);
    double atlikums = pzSumma - banka - kase - cits - atgr;
    const bool perioda = IrDatums(pzDat) && pzDat.date() >= DatumsNo && pzDat.date() <= DatumsLidz;
    if (!perioda) atlikums = -banka - kase - cits - atgr;
    f(lPZAtlikums).setValue(atlikums);
    f(lPZSummaPerioda).setValue(perioda ? pzSumma : 0.0);

    // overdue days and the penalty
    f(lKavetasDienas).clear();
    f(lSodaNauda).clear();
    const qint64 l = IrDatums(apmLidz) ? QDate(1899, 12, 30).daysTo(apmLidz.date()) : 0;
    const bool irA = IrDatums(aaDat);
    if (l <= 0 || (irA && aaDat.date() <= apmLidz.date())) {
        f(lSodaNauda).setValue(0.0);
        return;
    }
    qint64 dienas =
        irA && atlikums < 0.005 ? apmLidz.date().daysTo(aaDat.date()) : apmLidz.date().daysTo(KavetasDatums);
    if (dienas < 0) dienas = 0;
    f(lKavetasDienas).setValue(dienas);
    if (atlikums > 0.005) f(lSodaNauda).setValue(f(lSODPROC).asDouble() / 100 * atlikums * double(dienas));
}

bool TPrKlBilance::drukat() {
    // a line wholly before the period only moved the opening balance
    const QDateTime pz = lauks(lPZdatums).asDateTime(), aa = lauks(lApmAtgrdat).asDateTime();
    const auto pirms = [this](const QDateTime& d) { return !IrDatums(d) || d.date() < DatumsNo; };
    if (pirms(pz) && pirms(aa)) return false;
    m_tekosais += lauks(lPZAtlikums).asDouble();
    return true;
}

void IestatitKlientaBilanci(TPrKlBilance& f, const PrKlBilanceIevade& i) {
    const db::Condition nav;
    f.UzstaditNosacijumu(QStringLiteral("KlientuWhere"),
                         db::Condition().add(QStringLiteral("ISKLIENT"), db::Op::Equal, {i.Klients}));
    f.UzstaditNosacijumu(QStringLiteral("KlientuIsnWhere"),
                         db::Condition().add(QStringLiteral("N_KLIENT.ISN"), db::Op::Equal, {i.Klients}));
    f.UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), nav);
    f.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nav);
    f.UzstaditNosacijumu(QStringLiteral("AgentuWhere"), nav);
    f.UzstaditOpciju(QStringLiteral("KlientuVeids"), 0);
    f.UzstaditOpciju(QStringLiteral("Apstiprinasana"), i.Apstiprinasana);
    f.UzstaditOpciju(QStringLiteral("SummetPec"), i.SummetPec);
    f.UzstaditOpciju(QStringLiteral("KavetasUzSodien"), i.KavetasUzSodien);
    f.UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), QString());
    f.UzstaditAtlasesTekstu(QStringLiteral("KlientuGrupuAtlase"), QString());
    f.UzstaditAtlasesTekstu(QStringLiteral("AgentuAtlase"), QString());
    f.UzstaditAtlasesTekstu(QStringLiteral("KlientuAtlase"), i.KlientaNosaukums);
    f.UzstaditPeriodu(i.DatumsNo, i.DatumsLidz);
    f.UzstaditVirsrakstu(i.Virsraksts);
}
