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
// table whose approval and department the conditions read, and the line values it carries. The client's
// own columns are not joined to its rows: each client is read once and its columns put to its rows.
struct Dala {
    int flag;
    const char* no;        // FROM … WHERE … (the fixed part)
    const char* datums;    // the row's date
    const char* atslega;   // the row's key
    const char* klients;   // the row's client column
    const char* dokuments; // the table of NELEGALIZ and ISNODALA
    const char* vertibas;  // the line values beyond the row's date: the number, the due date, the amount
                           // (a waybill's total, what a payment or return paid), the payment's class, the
                           // returned amount, the breakdown amount (a waybill's series comes after them
                           // all, put before its number as each row is read)
    const char* flagi = nullptr; // the row's flag where the part gives rows of two kinds
    // a payment's remainder and key: its rows of every kind come from one walk over the period's payments
    const char* atlikums = "CAST(NULL AS DOUBLE PRECISION)";
    const char* apmaksa = "CAST(NULL AS INTEGER)";
};

// no payment's class, nothing returned, no breakdown
#define PZ_BEZ "CAST(NULL AS INTEGER), CAST(0 AS DOUBLE PRECISION), CAST(NULL AS DOUBLE PRECISION)"
// no due date; and no amount paid nor class
#define BEZ_DIENAS "CAST(NULL AS TIMESTAMP)"
#define BEZ_APM BEZ_DIENAS ", CAST(0 AS DOUBLE PRECISION), CAST(NULL AS INTEGER)"
#define LIDZ "CAST(:DATLIDZ AS TIMESTAMP) + 1"
// the returns' splits reached from the returns of the period's dates, never read whole
#define SADALE "LEFT JOIN O_ATGSADAL ON O_ATGSADAL.ISATGPAV = O_ATGPAV.ISN"
// the payment's kind, whose class is found in the few kinds read once (a look-up per row cost a fifth
// of reading the payments)
#define KLASE "O_APMAKS.ISAPMAKSVEIDS"

const Dala Dalas[] = {
    {1, "O_PAVADZ WHERE O_PAVADZ.DAT_SANEM < " LIDZ, "O_PAVADZ.DAT_SANEM", "O_PAVADZ.ISN",
     "O_PAVADZ.ISKLIENT", "O_PAVADZ",
     "O_PAVADZ.NR_PAVADZ, O_PAVADZ.APM_LIDZ, CAST(COALESCE(O_PAVADZ.KOPSUMMA, 0) AS DOUBLE "
     "PRECISION), " PZ_BEZ},
    {2, "O_PAVOUT WHERE O_PAVOUT.DATUMS < " LIDZ, "O_PAVOUT.DATUMS", "O_PAVOUT.ISN", "O_PAVOUT.ISKLIENT",
     "O_PAVOUT",
     "O_PAVOUT.NR_PAVADZ, O_PAVOUT.APM_LIDZ, CAST(COALESCE(O_PAVOUT.KOPSUMMA, 0) AS DOUBLE "
     "PRECISION), " PZ_BEZ},
    // each return up to the end, once: what its splits up to the end leave, 10 when it has such a split,
    // 3 when it has none (split later or never, it counts whole, as the client's balance counts it)
    {3, "O_ATGPAV WHERE O_ATGPAV.DATUMS < " LIDZ, "O_ATGPAV.DATUMS", "O_ATGPAV.ISN", "O_ATGPAV.ISKLIENT",
     "O_ATGPAV",
     "CAST(O_ATGPAV.NR_PAVADZ AS VARCHAR(60)), " BEZ_APM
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
     "O_ATGPAV " SADALE " WHERE O_ATGSADAL.ISN IS NOT NULL AND O_ATGPAV.DATUMS < " LIDZ
     " AND (O_ATGSADAL.DATUMS >= " LIDZ " OR (O_ATGSADAL.DATUMS < " LIDZ
     " AND ((O_ATGPAV.FROM_WHAT = 1 AND NOT EXISTS (SELECT 1 FROM O_PAVADZ P WHERE P.ISN = "
     "O_ATGSADAL.ISPAVADZ)) OR (O_ATGPAV.FROM_WHAT = 2 AND NOT EXISTS (SELECT 1 FROM O_PAVOUT P WHERE P.ISN "
     "= O_ATGSADAL.ISPAVADZ)))))",
     "O_ATGPAV.DATUMS", "O_ATGSADAL.ISN", "O_ATGPAV.ISKLIENT", "O_ATGPAV",
     "CAST(O_ATGPAV.NR_PAVADZ AS VARCHAR(60)), " BEZ_APM ", CAST(IIF(O_ATGSADAL.DATUMS < " LIDZ
     ", COALESCE(O_ATGSADAL.SUMMA, 0), 0) AS DOUBLE PRECISION), CAST(IIF(O_ATGSADAL.DATUMS < " LIDZ
     ", NULL, COALESCE(O_ATGSADAL.SUMMA, 0)) AS DOUBLE PRECISION)",
     "IIF(O_ATGSADAL.DATUMS < " LIDZ ", 8, 9)"},
    // the period's payments in one walk: as the rows are read, each linked to nothing gives its row (4),
    // each link for a waybill that is gone its own (5), from the period's links read once, and a payment
    // with an unallocated remainder its remainder's row (6), where a walk of its own read the period's
    // payments again and the remainders' index holds those of every year
    {4, "O_APMAKS WHERE O_APMAKS.APMAKS_DAT < " LIDZ, "O_APMAKS.APMAKS_DAT", "O_APMAKS.ISN",
     "O_APMAKS.ISKLIENT", "O_APMAKS",
     "CAST(O_APMAKS.APMAKS_DOK AS VARCHAR(60)), " BEZ_DIENAS
     ", CAST(COALESCE(O_APMAKS.APMAKS_SUM, 0) AS DOUBLE PRECISION), " KLASE
     ", CAST(0 AS DOUBLE PRECISION), CAST(COALESCE(O_APMAKS.APMAKS_SUM, 0) AS DOUBLE PRECISION)",
     nullptr, "CAST(O_APMAKS.PARPALIKUM AS DOUBLE PRECISION)", "O_APMAKS.ISN"},
    // links of payments up to the end for waybills dated after it: read from the links dated after the
    // end, which are few, each joined to its payment; the payment's date kept off its index, which
    // would walk every payment of the period
    {7,
     "O_APMPAV JOIN O_APMAKS ON O_APMAKS.ISN = O_APMPAV.ISAPMAKS WHERE "
     "O_APMPAV.DAT_PAVADZ >= " LIDZ " AND O_APMAKS.APMAKS_DAT + 0 < " LIDZ,
     "O_APMAKS.APMAKS_DAT + 0", "O_APMPAV.ISN", "O_APMAKS.ISKLIENT", "O_APMAKS",
     "CAST(O_APMAKS.APMAKS_DOK AS VARCHAR(60)), " BEZ_DIENAS
     ", CAST(COALESCE(O_APMPAV.SUMMA, 0) AS DOUBLE PRECISION), " KLASE
     ", CAST(0 AS DOUBLE PRECISION), CAST(NULL AS DOUBLE PRECISION)"},
};

#undef PZ_BEZ
#undef BEZ_DIENAS
#undef BEZ_APM
#undef KLASE
#undef SADALE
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
    ReportSQL.loadRows = [this](std::vector<db::FieldDef>& lauki,
                                std::vector<std::vector<db::Value>>& rindas) { lasitRindas(lauki, rindas); };

    QRGroup1 = QuickRep1.addGroup(
        QStringLiteral("QRGroup1"), [this] { return QVariant(grupasAtslega()); }, 10, 11);
    QRGroup1->footer()->name = QStringLiteral("QRKlientaBeigas");
    KlientuTabula t(QuickRep1, QRBand3, QRBand2, QRBand4, QRGroup1);
    t.kolonna("Pavadz. datums", "PZdatums", 16, false)->mask = QStringLiteral("dd.MM.yyyy");
    t.kolonna("Pavadz. sērija, numurs", "PZNumurs", 17, false, true);
    t.kolonna("Plānotais apmaks. datums", "ApmLidz", 16, false)->mask = QStringLiteral("dd.MM.yyyy");
    rep::Element* summa = t.kolonna("Pavadz. kopējā summa", "PZSumma", 16, false, false, "#0.00");
    summa->mask = QStringLiteral("#0.00");
    summa->align = Qt::AlignRight | Qt::AlignTop;
    t.virs("APMAKSĀTS / ATGRIEZTS", 5);
    t.kolonna("Datums", "ApmAtgrdat", 16, false)->mask = QStringLiteral("dd.MM.yyyy");
    t.kolonna("Banka", "Banka", 15);
    t.kolonna("Kase", "Kase", 15);
    t.kolonna("Cits apmaksas veids", "Cits", 16);
    t.kolonna("Atgrieztā prece", "Atgr", 15);
    t.kolonna("Pavadzīmes atlikums", "PZAtlikums", 19);
    const double tekX = t.x;
    QRBand3->addLabel(QStringLiteral("KopAtlikumsTitle"), tekX, 5, 16, 8, QStringLiteral("Kopējais atlikums"))
        ->font = rep::defaultFont(7, true);
    rep::Element* tek = QRBand2->addExpression(QStringLiteral("KopejaisAtlikums"), tekX, 0.5, 16, 4,
                                               [this] { return QVariant(Divas(m_tekosais)); });
    tek->font = rep::defaultFont(8);
    tek->align = Qt::AlignRight | Qt::AlignTop;
    t.x += 17;
    t.kolonna("Apmaksas / Atgriešanas Nr", "ApmAtgrNr", 19, false, true);
    // each column wide enough that its title's words stand whole on the header's lines, the penalty's
    // date too, so no title is cut at the column's edge
    t.kolonna("Kavētās dienas", "KavetasDienas", 13, false);
    rep::Element* sods = t.kolonna("Soda nauda uz ", "SodaNauda", 18);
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
        // a return stands against the waybills as the amount it takes off
        const int flag = lauks(lFLAG).asInt();
        const double atgr = lauks(lAtgr).asDouble();
        if ((flag == 3 || flag == 8 || flag == 10) && core::moneyCents(atgr) != 0)
            t = Divas(-atgr);
        else if (!IrDatums(pz) || d < DatumsNo || d > DatumsLidz)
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
    m_saites.clear();
    m_sakAtlikumi.clear();
    m_adreses.clear();
    m_rekviziti.clear();
    m_klases.clear();
    m_lauki.clear();
    m_gatavs = false;
    KavetasDatums = KavetasUzSodien != 0 ? core::today() : DatumsLidz;
    if (rep::Element* e = QuickRep1.element(QStringLiteral("lbSodaNauda")))
        e->caption = QStringLiteral("Soda nauda uz ") + KavetasDatums.toString(QStringLiteral("dd.MM.yyyy"));

    // the client card's conditions: on the clients read once for their rows' columns and on the
    // client rows of their own
    QString veids;
    if (KlientuVeids == 1) veids = QStringLiteral(" AND N_KLIENT.PIEGADAT = 'T'");
    if (KlientuVeids == 2) veids = QStringLiteral(" AND N_KLIENT.PIRCEJS = 'T'");
    const auto apstiprinasana = [this](const QString& d) {
        if (Apstiprinasana == 1)
            return QStringLiteral(" AND (%1.NELEGALIZ IS NULL OR %1.NELEGALIZ <> 'T')").arg(d);
        if (Apstiprinasana == 2) return QStringLiteral(" AND %1.NELEGALIZ = 'T'").arg(d);
        return QString();
    };
    const QString kopejas = QStringLiteral("SELECT %1, %2, %3, %4, ");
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
    for (const Dala& d : Dalas) {
        const QString dok = QString::fromLatin1(d.dokuments);
        const QString datums = QString::fromLatin1(d.datums);
        const auto dala = [&](const QString& no, const QString& periods) {
            db::ColumnList kol;
            kol.add(QStringLiteral("ISNODALA"), dok + QStringLiteral(".ISNODALA"))
                .add(QStringLiteral("ISKLIENT"), QString::fromLatin1(d.klients));
            dalas << kopejas.arg(d.flagi ? QString::fromLatin1(d.flagi) : QString::number(d.flag), datums,
                                 QString::fromLatin1(d.atslega), QString::fromLatin1(d.klients)) +
                         QString::fromLatin1(d.vertibas) + QStringLiteral(", ") +
                         (d.flag == 1 || d.flag == 2 ? dok + QStringLiteral(".PZ_SERIJA") : bezSerijas) +
                         QStringLiteral(", %1, %2 FROM ")
                             .arg(QLatin1String(d.atlikums), QLatin1String(d.apmaksa)) +
                         no + periods.arg(datums) + apstiprinasana(dok) +
                         Un({&NodaluWhere, &KlientuWhere}, kol);
        };
        const QString no = QString::fromLatin1(d.no);
        dala(no, QStringLiteral(" AND %1 >= :DATNO"));
        if (d.flag == 1 || d.flag == 2) {
            QString pirms = no;
            dala(pirms.replace(pirms.indexOf(QLatin1String(" WHERE ")), 7, nokartotas.arg(dok)),
                 QStringLiteral(" AND %1 < :DATNO"));
        }
    }
    QString grupai; // the part of the rows keeping the groups of clients without rows of their own
    const QString bezVertibam = QStringLiteral(
        "CAST(NULL AS VARCHAR(60)), CAST(NULL AS TIMESTAMP), CAST(0 AS DOUBLE PRECISION), CAST(NULL AS "
        "INTEGER), CAST(0 AS DOUBLE PRECISION), CAST(NULL AS DOUBLE PRECISION), CAST(NULL AS VARCHAR(30)), "
        "CAST(NULL AS DOUBLE PRECISION), CAST(NULL AS INTEGER) FROM N_KLIENT WHERE ");
    {
        // the clients with documents before the period only (on the same approval and conditions)
        db::ColumnList kol;
        kol.add(QStringLiteral("ISKLIENT"), QStringLiteral("N_KLIENT.ISN"))
            .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
            .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"))
            .add(QStringLiteral("ISAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
        grupai = QStringLiteral("SELECT 21, N_KLIENT.SAKATLDAT, 0, N_KLIENT.ISN, ") + bezVertibam +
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
    dalas << QStringLiteral("SELECT 20, N_KLIENT.SAKATLDAT, 0, N_KLIENT.ISN, ") + bezVertibam +
                 QStringLiteral("N_KLIENT.SAKATLSUM <> 0") +
                 Un({&AgentuWhere, &KlientuIsnWhere, &KlGrupuWhere}, kol) + veids;
    // every part gives each of its rows once (a return with several splits is one row by its EXISTS), so
    // the parts are only put together, not sorted for duplicates
    const QString kolonnas = QStringLiteral(") U (FLAG, DATUMS, ISN, ISKLIENT, NR, APMLIDZ, SUMMA, APMVEIDS, "
                                            "ATGR, PIEZ, PZSER, ATLIKUMS, APMAKSA)");
    m_dokumentuSql = QStringLiteral("SELECT * FROM (") + dalas.join(QStringLiteral(" UNION ALL ")) + kolonnas;
    m_grupuSql = grupai;
    m_kolonnas = kolonnas;
    // the whole statement, as the plans and the log show it
    dalas.insert(dalas.size() - 1, grupai);
    m_sql = QStringLiteral("SELECT * FROM (") + dalas.join(QStringLiteral(" UNION ALL ")) + kolonnas;
    // the rows' clients, each read once: its card's conditions keep its rows
    db::ColumnList klKol;
    klKol.add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
    m_klientuSql =
        QStringLiteral("SELECT N_KLIENT.ISN, N_KLIENT.GNOS, N_KLIENT.SAKATLDAT, N_KLIENT.SAKATLSUM, "
                       "N_KLIENT.SODPROC, N_KLIENT.REGNR, N_KLIENT.MAXPARADS, N_KLIENT.ADRESE FROM "
                       "N_KLIENT WHERE 1 = 1") +
        Un({&KlGrupuWhere, &AgentuWhere}, klKol) + veids;
    // the rows are put in order once read (kartot): the engine's sort would carry every row's client
    // name, a long text, through work files
    m_orderBy.clear();
}

// The statement's rows with their clients' columns: the clients named, a few by their keys, many in one
// read of the clients, their card's conditions keeping their rows. A payment of the period's row gives
// the lines its links and remainder make (4, 5, 6), its links read once for the period.
void TPrKlBilance::lasitRindas(std::vector<db::FieldDef>& lauki,
                               std::vector<std::vector<db::Value>>& rindas) {
    const auto saistit = [this](db::Query& q) {
        for (const QString& n : q.paramNames())
            for (const auto& [nosaukums, vertiba] : ReportSQL.params().items())
                if (nosaukums.compare(n, Qt::CaseInsensitive) == 0) q.setParam(n, vertiba);
    };
    // the statement's columns
    enum {
        sFLAG,
        sDATUMS,
        sISN,
        sISKLIENT,
        sNR,
        sAPMLIDZ,
        sSUMMA,
        sVEIDS,
        sATGR,
        sPIEZ,
        sSERIJA,
        sATLIKUMS,
        sAPMAKSA
    };
    // the period's links, in their payments' order, each with whether its waybill is gone
    {
        db::Query q(
            Savienojums(),
            QStringLiteral(
                "SELECT O_APMPAV.ISPAVADZ, O_APMAKS.ISKLIENT, O_APMAKS.SANEM_IZR, O_APMAKS.APMAKS_DAT, "
                "O_APMPAV.SUMMA, O_APMAKS.ISAPMAKSVEIDS, O_APMAKS.APMAKS_DOK, O_APMAKS.ISN, O_APMPAV.ISN, "
                "IIF((O_APMAKS.SANEM_IZR = 1 AND NOT EXISTS (SELECT 1 FROM O_PAVADZ P JOIN N_KLIENT K2 ON "
                "K2.ISN = P.ISKLIENT WHERE P.ISN = O_APMPAV.ISPAVADZ)) OR (O_APMAKS.SANEM_IZR = 2 AND NOT "
                "EXISTS (SELECT 1 FROM O_PAVOUT P JOIN N_KLIENT K2 ON K2.ISN = P.ISKLIENT WHERE P.ISN = "
                "O_APMPAV.ISPAVADZ)), 1, 0) FROM O_APMAKS JOIN O_APMPAV ON O_APMPAV.ISAPMAKS = O_APMAKS.ISN "
                "WHERE O_APMAKS.APMAKS_DAT >= :DATNO AND O_APMAKS.APMAKS_DAT < CAST(:DATLIDZ AS TIMESTAMP) "
                "+ 1 ORDER BY O_APMAKS.APMAKS_DAT, O_APMAKS.ISN, O_APMPAV.ISN"),
            &Lasisana());
        saistit(q);
        for (q.open(); !q.eof(); q.next())
            m_saites.push_back({q.field(0).asInt64(), q.field(1).asInt64(), q.field(7).asInt64(),
                                q.field(8).asInt64(), q.field(2).asInt() == 1 ? 1 : 2,
                                q.field(3).asDateTime(), q.field(4).asDouble(), q.field(5).value(),
                                q.field(6).asString(), q.field(9).asInt() != 0});
    }
    QHash<qint64, std::pair<size_t, size_t>> saites; // each payment's links: the first and past the last
    for (size_t i = 0; i < m_saites.size(); ++i) {
        auto& s = saites[m_saites[i].apmaksa];
        if (s.second == 0) s.first = i;
        s.second = i + 1;
    }
    std::vector<std::vector<db::Value>> lasitas;
    QSet<qint64> klienti, arRindam; // the rows' clients; those with a row of their documents or opening
    const auto lasit = [&](const QString& sql) {
        db::Query q(Savienojums(), sql, &Lasisana());
        saistit(q);
        for (q.open(); !q.eof(); q.next()) {
            std::vector<db::Value> r = q.rowValues();
            if (r[sISKLIENT].isNull()) continue;
            klienti.insert(r[sISKLIENT].toInt64());
            if (r[sFLAG].toInt() != 21) arRindam.insert(r[sISKLIENT].toInt64());
            lasitas.push_back(std::move(r));
        }
    };
    lasit(m_dokumentuSql);
    // The rows keeping the groups of clients without rows of their own look for each client's documents
    // before the period: over many clients, where every client is read, only for those without rows, a
    // few by their keys.
    const auto grupas = [&](const std::vector<db::Value>& kuri) {
        db::Condition c;
        if (!kuri.empty()) c.add(QStringLiteral("ISN"), db::Op::In, kuri);
        db::Query q(Savienojums(),
                    QStringLiteral("SELECT * FROM (") + m_grupuSql +
                        c.andSql(db::ColumnList().add(QStringLiteral("ISN"), QStringLiteral("N_KLIENT.ISN")),
                                 QStringLiteral("GR")) +
                        m_kolonnas,
                    &Lasisana());
        saistit(q);
        c.bind(q, QStringLiteral("GR"));
        for (q.open(); !q.eof(); q.next()) {
            std::vector<db::Value> r = q.rowValues();
            if (r[sISKLIENT].isNull()) continue;
            klienti.insert(r[sISKLIENT].toInt64());
            lasitas.push_back(std::move(r));
        }
    };
    const bool daudzi = klienti.size() > 50;
    if (!daudzi) grupas({});
    std::vector<db::Value> bezRindam;
    struct Kartite {
        db::Value vards, sakDat, sakSumma, sodProc, regNr, maxParads;
    };
    QHash<qint64, Kartite> kartites;
    if (!klienti.isEmpty()) {
        db::Condition kuri;
        if (klienti.size() <= 50)
            kuri.add(QStringLiteral("ISN"), db::Op::In,
                     std::vector<db::Value>(klienti.cbegin(), klienti.cend()));
        db::Query q(Savienojums(),
                    m_klientuSql + kuri.andSql(db::ColumnList().add(QStringLiteral("ISN"),
                                                                    QStringLiteral("N_KLIENT.ISN"))),
                    &Lasisana());
        saistit(q);
        kuri.bind(q);
        for (q.open(); !q.eof(); q.next()) {
            const qint64 k = q.field(0).asInt64();
            if (!klienti.contains(k)) {
                if (!daudzi) continue;
                bezRindam.push_back(k);
            }
            kartites.insert(k, {q.field(1).value(), q.field(2).value(), q.field(3).value(),
                                q.field(4).value(), q.field(5).value(), q.field(6).value()});
            m_adreses.insert(k, q.field(7).asString());
        }
    }
    if (daudzi && !bezRindam.empty()) grupas(bezRindam.size() <= 50 ? bezRindam : std::vector<db::Value>());
    using T = db::FieldType;
    const std::pair<const char*, T> kolonnas[] = {
        {"KLIENTS", T::Text},       {"FLAG", T::Integer},     {"SAKATLDAT", T::DateTime},
        {"SAKATLSUM", T::Real},     {"DATUMS", T::DateTime},  {"ISN", T::Integer},
        {"ISKLIENT", T::Integer},   {"SODPROC", T::Real},     {"REGNR", T::Text},
        {"MAXPARADS", T::Real},     {"R_PZDAT", T::DateTime}, {"R_PZNR", T::Text},
        {"R_APMLIDZ", T::DateTime}, {"R_PZSUMMA", T::Real},   {"R_AADAT", T::DateTime},
        {"R_AANR", T::Text},        {"R_SUMMA", T::Real},     {"R_APMVEIDS", T::Integer},
        {"R_ATGR", T::Real},        {"R_PIEZ", T::Real},      {"R_PZSER", T::Text}};
    for (const auto& [vards, veids] : kolonnas) {
        db::FieldDef d;
        d.name = QString::fromLatin1(vards);
        d.type = veids;
        lauki.push_back(d);
    }
    rindas.reserve(lasitas.size());
    const auto rinda = [&](const Kartite& k, std::vector<db::Value>& r, const db::Value& flag,
                           const db::Value& atslega) {
        std::vector<db::Value> x;
        x.reserve(std::size(kolonnas));
        x.push_back(k.vards);
        x.push_back(flag);
        x.push_back(k.sakDat);
        x.push_back(k.sakSumma);
        x.push_back(r[sDATUMS]);
        x.push_back(atslega);
        x.push_back(r[sISKLIENT]);
        x.push_back(k.sodProc);
        x.push_back(k.regNr);
        x.push_back(k.maxParads);
        // a waybill's date, number, due date and total, or another row's date (but a client row's),
        // number and amount
        const int fl = flag.toInt();
        const bool pz = fl == 1 || fl == 2;
        const db::Value nav;
        x.push_back(pz ? r[sDATUMS] : nav);
        x.push_back(pz ? r[sNR] : nav);
        x.push_back(pz ? r[sAPMLIDZ] : nav);
        x.push_back(pz ? r[sSUMMA] : db::Value(0.0));
        x.push_back(pz || fl >= 20 ? nav : r[sDATUMS]);
        x.push_back(pz ? nav : r[sNR]);
        x.push_back(pz ? db::Value(0.0) : r[sSUMMA]);
        for (int i = sVEIDS; i <= sSERIJA; ++i)
            x.push_back(r[size_t(i)]);
        rindas.push_back(std::move(x));
    };
    for (std::vector<db::Value>& r : lasitas) {
        const auto k = kartites.constFind(r[sISKLIENT].toInt64());
        if (k == kartites.cend()) continue;
        // the row keeping a client's group is needed only where nothing else does
        if (r[sFLAG].toInt() == 21 && arRindam.contains(r[sISKLIENT].toInt64())) continue;
        if (r[sAPMAKSA].isNull()) {
            rinda(*k, r, r[sFLAG], r[sISN]);
            continue;
        }
        const auto s = saites.constFind(r[sAPMAKSA].toInt64());
        if (s == saites.cend()) {
            rinda(*k, r, r[sFLAG], r[sISN]);
        } else {
            // a link for a waybill that is gone: what it paid, no breakdown
            std::vector<db::Value> l = r;
            l[sPIEZ] = db::Value();
            for (size_t i = s->first; i < s->second; ++i)
                if (m_saites[i].zudusi) {
                    l[sSUMMA] = db::Value(m_saites[i].summa);
                    rinda(*k, l, db::Value(qint64(5)), db::Value(m_saites[i].isn));
                }
        }
        const db::Value& atlikums = r[sATLIKUMS];
        if (atlikums.isNull() || !(atlikums.toDouble() > 0.005)) continue;
        // the remainder's row: its payment's date, number and kind, the remainder as its amount and no
        // breakdown
        std::vector<db::Value> a = r;
        a[sSUMMA] = atlikums;
        a[sPIEZ] = db::Value();
        rinda(*k, a, db::Value(qint64(6)), r[sAPMAKSA]);
    }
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
    // the period's links, read with the rows
    for (const Saite& l : m_saites) {
        Nokartots& n = m_nokartots[{l.sanem, l.pavadzime, l.klients}];
        apmaksasKolonna(l.veids, n.banka, n.kase, n.cits) += l.summa;
        n.piezimes += Ieraksts(l.summa, l.datums);
        if (!n.irApmaksa) {
            n.pirmaisDat = l.datums;
            n.pirmaisNr = l.nr;
        }
        n.irApmaksa = true;
        n.pedejaisDat = l.datums;
        n.pedejaisNr = l.nr;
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
