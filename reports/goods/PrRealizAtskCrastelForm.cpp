/*
 * Reports sold goods lines between two dates, with purchase sum, sales sum and the difference, and
 * exports the same lines with certificate data added. Fields are read through m_kolonnas by column
 * constants, in the calculated field, the print callbacks and the export alike. RindaSlepta
 * decides for the current row whether purchase figures are hidden, and both print and export ask
 * it. Certificates are looked up during export and held in m_sertifikati, which PirmsVaicajuma
 * empties before a run.
 */
#include "reports/goods/PrRealizAtskCrastelForm.h"
#include "common/output/DrukasSesija.h"

#include "common/data/Vaicajumi.h"
#include "common/numbering/Transports.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/report/Columns.h"
#include "reports/goods/RealizIzkartojums.h"

TPrRealizAtskCrastel::TPrRealizAtskCrastel(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrRealizAtskCrastel"),
                  QStringLiteral("REALIZĒTĀS ZOVADE AR KLIENTIEM")) {
    QuickRep1.page.landscape = true;
    QuickRep1.printIfEmpty = true;
    EksportsArTuksu = true;
    QRBand5->element(QStringLiteral("QRSysData2"))->left = 227;
    QRBand5->element(QStringLiteral("QRSysData1"))->left = 207;
    QRBand5->element(QStringLiteral("QRSysData3"))->width = 277;

    ReportSQL.addCalcField(QStringLiteral("Piecenojums"), db::FieldType::Real);
    // Sales sum less purchase sum: 12.00 sold and 9.00 bought gives 3.00, and a sale below cost
    // gives a negative figure.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        m_kolonnas(ds, KolPiecenojums)
            .setValue(m_kolonnas(ds, KolRealizSum).asDouble() - m_kolonnas(ds, KolIepSumma).asDouble());
    };
    const QString trim = QStringLiteral("0.000"), nauda = QStringLiteral("#0.00");
    // Describes a number column with a total: three decimals in the line, two in the sum. summa
    // names the total's element, by which it is found again further down.
    const auto skaitlis = [&](const char* virsraksts, const char* lauks, const char* summa, double platums) {
        return rep::Column{.caption = QString::fromUtf8(virsraksts),
                           .field = QString::fromLatin1(lauks),
                           .width = platums,
                           .align = Qt::AlignRight,
                           .mask = trim,
                           .sum = QString::fromLatin1(summa),
                           .sumMask = nauda};
    };
    const rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = "Klientu grupa", .field = "KL_GRUPA", .width = 25, .stretch = true},
         {.caption = "Zovade grupa", .field = "PR_GRUPA", .width = 22, .stretch = true},
         {.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 18},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 50, .stretch = true},
         {.caption = "Mērv.", .field = "MERVIENIBA", .width = 10},
         {.caption = "Datums", .field = "DATUMS", .width = 17, .mask = "dd.MM.yyyy"},
         skaitlis("Daudz.", "DAUDZUMS", "QRExpr1", 16),
         skaitlis("Iepirkuma summa", "IEP_SUMMA", "QRExpr3", 20),
         skaitlis("Pārd. summa", "REALIZ_SUM", "QRExpr2", 20),
         skaitlis("Brutto peļņa", "Piecenojums", "QRExpr4", 18),
         {.caption = "Nodaļa", .field = "NODALA", .width = 25, .stretch = true},
         {.caption = "Komentārs pie zovade", .field = "PRECKOMENT", .width = 25, .stretch = true}});
    QRBand3->height = 10;
    // A column can come back without a caption element, hence the check.
    for (const rep::Table::Parts& k : t.columns)
        if (k.caption) k.caption->stretch = true;

    // purchase figures hidden from the user: per line, and in the sums once a hidden line is counted
    m_marketas = QuickRep1.addSum(QStringLiteral("Marketas"), [this] {
        return m_kolonnas(ReportSQL, KolNeriepcenuuser).asString() == QLatin1String("T") ? 1.0 : 0.0;
    });
    // The difference is hidden together with the purchase sum, since the sales sum stays visible:
    // 12.00 less 3.00 would give away the 9.00.
    for (const char* n : {"IEP_SUMMA", "Piecenojums"})
        t.value(QString::fromLatin1(n))->onPrint = [this](QString& teksts) {
            if (RindaSlepta()) teksts = Slepts;
        };
    // A total mixes many lines, so one marked line among them is enough to pass true here. QRExpr3
    // is the purchase total and QRExpr4 that of the difference.
    for (const char* n : {"QRExpr3", "QRExpr4"})
        t.column(QString::fromLatin1(n)).sum->onPrint = [this](QString& teksts) {
            if (IepirkumaCenaSlepta(m_marketas->value() > 0)) teksts = Slepts;
        };
}

// Reads the row ReportSQL stands on, so it has to be called while that row is current.
bool TPrRealizAtskCrastel::RindaSlepta() {
    return IepirkumaCenaSlepta(m_kolonnas(ReportSQL, KolNeriepcenuuser).asString() == QLatin1String("T"));
}

// REALIZ_SUM multiplies price, markup, quantity and SKONTO_ATL, whose percentage is added: price
// 10, markup 20, quantity 2 and SKONTO_ATL -10 give 10 * 1.2 * 2 * 0.9 = 21.60. Null percentages
// count as 0. The inner joins drop a line whose customer, group or department row is not found.
// ISSERTIF and NERIEPCENUUSER are not printed but serve the export and the hiding.
QString TPrRealizAtskCrastel::BazesSql() const {
    return QStringLiteral(
        "SELECT N_KLGRUP.GNOS KL_GRUPA, N_KLIENT.IDKODS, N_PRGRUP.GNOS PR_GRUPA, N_KLPREC.ARTIKULS, "
        "N_KLPREC.GNOS PRECE, N_KLPREC.MERVIENIBA, O_PAVOUT.DATUMS, O_PRCOUT.DAUDZUMS, "
        "O_PRCOUT.IEP_CENA*O_PRCOUT.DAUDZUMS IEP_SUMMA, "
        "(O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/"
        "100)*O_PRCOUT.DAUDZUMS)*(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/"
        "100.00) REALIZ_SUM, N_DEPART.GNOS NODALA, O_PRCOUT.PRECKOMENT, O_PRCOUT.ISSERTIF, "
        "N_KLPREC.NERIEPCENUUSER "
        "FROM O_PAVOUT, O_PRCOUT, N_KLPREC, N_PRGRUP, N_KLIENT, N_KLGRUP, N_DEPART "
        "WHERE O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT AND O_PRCOUT.ISPRECE = N_KLPREC.ISN AND "
        "N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN AND O_PAVOUT.ISKLIENT = N_KLIENT.ISN AND "
        "N_KLIENT.ISKLGRUPA = N_KLGRUP.ISN AND O_PAVOUT.ISNODALA = N_DEPART.ISN AND "
        "O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ");
}

db::ColumnList TPrRealizAtskCrastel::Kolonnas() const {
    return RealizRinduKolonnas();
}

QString TPrRealizAtskCrastel::OrderBy(int) const {
    // the line key last, so that the lines of one waybill come the same way every run
    return QStringLiteral(" ORDER BY O_PAVOUT.DATUMS, N_KLGRUP.GNOS, N_KLIENT.IDKODS, O_PRCOUT.ISN ");
}

// These names are the keys under which EksportaRinda sets its cells, so both lists must agree. The
// difference is called PIECEN here and Piecenojums in the report.
void TPrRealizAtskCrastel::EksportaKolonnas(TExcelExport& e) {
    for (const char* k : {"KL_GRUPA", "IDKODS", "PR_GRUPA", "ARTIKULS", "ARTIK_IMEI", "PRECE", "PRECE_IMEI",
                          "MERVIENIBA", "DATUMS"})
        e.AddColumn(QString::fromLatin1(k), 1);
    for (const char* k : {"DAUDZUMS", "IEP_SUMMA", "REALIZ_SUM"})
        e.AddColumn(QString::fromLatin1(k), 6);
    e.AddColumn(QStringLiteral("NODALA"), 1);
    e.AddColumn(QStringLiteral("PIECEN"), 6);
    e.AddColumn(QStringLiteral("PRECKOMENT"), 1);
    e.AddColumn(QStringLiteral("SERTIF"), 1);
}

void TPrRealizAtskCrastel::PirmsVaicajuma() {
    m_kolonnas.Notirit();
    // Emptied so that a new run reads certificates afresh and does not show names from the run
    // before.
    m_sertifikati.clear();
}

// Returns the certificate's data from m_sertifikati, reading the database on the first request for
// a key. An empty result is stored too, so it is not searched for again. The reference points into
// the container, so use it before the next call, which may insert.
const TPrRealizAtskCrastel::Sertifikats& TPrRealizAtskCrastel::SertifikatsRindai(int atslega) {
    const auto it = m_sertifikati.constFind(atslega);
    if (it != m_sertifikati.constEnd()) return *it;
    Sertifikats s;
    s.nosaukums = GetNotUseString(Savienojums(), QStringLiteral("N_SERTIF"), atslega, QStringLiteral("GNOS"),
                                  FormasLietotajs(*this).LietotajaVards);
    if (!s.nosaukums.isEmpty()) {
        int atrastais = 0;
        // A key of 0 means no goods item was found. arPreci then stays false, as it does when the
        // key has no row in N_KLPREC.
        if (const int prece = SertifikatiPrecei(Savienojums(), s.nosaukums, atrastais)) {
            db::Query q(Savienojums(), QStringLiteral("SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS FROM "
                                                      "N_KLPREC WHERE N_KLPREC.ISN=:ISN"));
            q.setParam(u"ISN", prece);
            q.open();
            if (!q.eof()) {
                s.arPreci = true;
                s.artikuls = q.field(u"ARTIKULS").asString();
                s.prece = q.field(u"GNOS").asString();
            }
        }
    }
    return *m_sertifikati.insert(atslega, s);
}

void TPrRealizAtskCrastel::EksportaRinda(TExcelExport& e) {
    // Static, so the names are built once and not again for each exported row.
    static const QString kolonnas[] = {QStringLiteral("KL_GRUPA"), QStringLiteral("IDKODS"),
                                       QStringLiteral("PR_GRUPA"), QStringLiteral("ARTIKULS"),
                                       QStringLiteral("PRECE"),    QStringLiteral("MERVIENIBA"),
                                       QStringLiteral("NODALA"),   QStringLiteral("PRECKOMENT")};
    static const QString datums = QStringLiteral("DATUMS"), daudzums = QStringLiteral("DAUDZUMS"),
                         realizSum = QStringLiteral("REALIZ_SUM"), iepSumma = QStringLiteral("IEP_SUMMA"),
                         piecen = QStringLiteral("PIECEN"), sertif = QStringLiteral("SERTIF"),
                         artikImei = QStringLiteral("ARTIK_IMEI"), preceImei = QStringLiteral("PRECE_IMEI");
    // Relies on eight consecutive column constants starting at KolKlGrupa, in the order of this
    // array: index 4 reads KolKlGrupa + 4 into PRECE. A constant inserted or moved there would
    // shift values into wrong columns.
    for (int i = 0; i < 8; ++i)
        e.SetValue(kolonnas[i], m_kolonnas(ReportSQL, KolKlGrupa + i).asString());
    e.SetValue(datums, m_kolonnas(ReportSQL, KolDatums).asDate().toString(QStringLiteral("dd.MM.yyyy")));
    e.SetSkaitlis(daudzums, m_kolonnas(ReportSQL, KolDaudzums).asDouble());
    e.SetSkaitlis(realizSum, m_kolonnas(ReportSQL, KolRealizSum).asDouble());
    // On a hidden line neither cell is set, so the export carries no purchase figure and no
    // difference from which to work it out.
    if (!RindaSlepta()) {
        e.SetSkaitlis(iepSumma, m_kolonnas(ReportSQL, KolIepSumma).asDouble());
        e.SetSkaitlis(piecen, m_kolonnas(ReportSQL, KolPiecenojums).asDouble());
    }
    // the lines of one certificate look it up once per run
    const int sertifikats = m_kolonnas(ReportSQL, KolIsSertif).asInt();
    // Key 0 stands for a line without a certificate; the lookup is skipped and the two IMEI
    // columns are not set.
    if (!sertifikats) {
        e.SetValue(sertif, QString());
        return;
    }
    const Sertifikats& s = SertifikatsRindai(sertifikats);
    e.SetValue(sertif, s.nosaukums);
    if (!s.arPreci) return;
    e.SetValue(artikImei, s.artikuls);
    e.SetValue(preceImei, s.prece);
}
