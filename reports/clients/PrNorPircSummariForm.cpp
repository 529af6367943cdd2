/*
 * Lists buyers with the balance each has at the end of a chosen day, split into debt and
 * overpayment. The constructor lays the page out once and hooks the detail band. PirmsVaicajuma
 * then writes the SQL, its order and its parameters for a run, and the export methods declare the
 * workbook columns and fill them from the current row of ReportSQL. RindasNr links the steps: it
 * is cleared with the query, raised as a row is accepted for printing and read by the number
 * column.
 */
#include "reports/clients/PrNorPircSummariForm.h"

#include "common/output/Excelexport.h"
#include "reports/clients/KlientuIzkartojums.h"
#include "reports/ramis/AtlasesJosla.h"

#include <cmath>

TPrNorPircSummari::TPrNorPircSummari(db::Connection& db)
    : TKlientuAtskaite(db, QStringLiteral("PrNorPircSummari"),
                       QStringLiteral("NORĒĶINS AR PIRCĒJIEM (SUMMĀRĀ FORMA)")) {
    QuickRep1.printIfEmpty = true;
    AtlasesJosla(QuickRep1, QRBand1, KlientuAtlasesEtiketes(), nullptr);
    TuksasAtlases(QuickRep1);
    KlientuTabula t(QuickRep1, QRBand3, QRBand2, QRBand4);
    t.numurs([this] { return RindasNr; });
    t.kolonna("Klienta kods", "IDKODS", 25, false, true);
    t.kolonna("Klienta nosaukums", "KLIENTS", 60, false, true);
    t.kolonna("Klienta aģents", "AGENTS", 40, false, true);
    t.virs("Atlikums uz perioda beigām", 2);
    t.kolonna("Parāds", "BEIGATLPARADS", 26);
    t.kolonna("Pārmaksa", "BEIGATLPARMAKSA", 26);
    // The elements are looked up by data column name, so this has to stay after the kolonna calls
    // that add them.
    for (const char* l : {"BEIGATLPARADS", "BEIGATLPARMAKSA"})
        TuksMazs(QRBand2->element(QString::fromLatin1(l)));
    t.kopsumma("Kopējā summa", "BEIGUATLIKUMS", "BEIGATLPARADS", nullptr, nullptr);
    t.etiketes(nullptr, "Kopā :");
    QRBand2->beforePrint = [this] {
        const double b = ReportSQL.field(u"BEIGUATLIKUMS").asDouble();
        // A balance of 0.004 or -0.004 leaves here before the counter moves, so the numbers of the
        // accepted rows stay consecutive. One of 0.01 or -0.01 is kept.
        if (std::abs(b) < 0.009) return false;
        ++RindasNr;
        return true;
    };
}

void TPrNorPircSummari::PirmsVaicajuma() {
    m_parametri = db::Params();
    RindasNr = 0;
    // The buyer conditions are written under two aliases, K for the document sums and N_KLIENT for
    // the outer query. Both have to select the same clients, so a change to one belongs in the
    // other.
    const QString pircejs = QStringLiteral(" AND K.PIRCEJS = 'T'") + KlientaNosacijumi(QStringLiteral("K"));
    const QString summa = QStringLiteral("COALESCE(D.KOPSUMMA, 0)");
    // The card's balance counts only when dated before DATLIDZ: with 31 March chosen, a balance of
    // 30 March is taken and one of 31 March gives 0. The COALESCE around each sum matters because
    // a single null would turn the whole closing balance into null.
    QString x =
        QStringLiteral("SELECT N_KLIENT.ISN, N_KLIENT.IDKODS, N_KLIENT.GNOS KLIENTS, N_AGENTS.GNOS AGENTS, "
                       "N_KLIENT.SAKATLSUM, "
                       "N_KLIENT.SAKATLDAT, "
                       "CAST(CASE WHEN COALESCE(N_KLIENT.SAKATLDAT, %1) < CAST(:DATLIDZ AS TIMESTAMP) "
                       "THEN COALESCE(N_KLIENT.SAKATLSUM, 0) ELSE 0 END AS DOUBLE PRECISION) SAK_ATLIK, "
                       "CAST(COALESCE(PZ.KOPSUMMA, 0) AS DOUBLE PRECISION) SANEMTSARPVN, "
                       "CAST(COALESCE(PZ.PVNSUMMA, 0) AS DOUBLE PRECISION) SANEMTSPVN, "
                       "CAST(COALESCE(PZ.BEZPVNSUMMA, 0) AS DOUBLE PRECISION) SUMMABEZPVN, "
                       "CAST(COALESCE(AP.SUMMA, 0) AS DOUBLE PRECISION) KOPAPMAKSA, "
                       "CAST(COALESCE(AG.KOPSUMMA, 0) AS DOUBLE PRECISION) ATGR "
                       "FROM N_KLIENT LEFT JOIN N_AGENTS ON N_AGENTS.ISN = N_KLIENT.ISKLAGENTS")
            .arg(NullesDatums);
    x += Summas({QStringLiteral("PZ"),
                 QStringLiteral("O_PAVOUT"),
                 QStringLiteral("DATUMS"),
                 {{QStringLiteral("KOPSUMMA"), summa},
                  {QStringLiteral("PVNSUMMA"), QStringLiteral("COALESCE(D.PVNSUMMA, 0)")},
                  {QStringLiteral("BEZPVNSUMMA"), QStringLiteral("COALESCE(D.BEZPVNSUMMA, 0)")}},
                 {},
                 pircejs,
                 false});
    // Each part has its own COALESCE, so a payment with only one of the two amounts still counts
    // with that amount.
    x += Summas(
        {QStringLiteral("AP"),
         QStringLiteral("O_APMAKS"),
         QStringLiteral("APMAKS_DAT"),
         {{QStringLiteral("SUMMA"), QStringLiteral("COALESCE(D.APMAKS_SUM, 0) + COALESCE(D.PARPALIKUM, 0)")}},
         {},
         pircejs,
         false});
    x += Summas({QStringLiteral("AG"),
                 QStringLiteral("O_ATGPAV"),
                 QStringLiteral("DATUMS"),
                 {{QStringLiteral("KOPSUMMA"), summa}},
                 {},
                 pircejs,
                 false});
    x += QStringLiteral(" WHERE N_KLIENT.PIRCEJS = 'T'") + KlientaNosacijumi(QStringLiteral("N_KLIENT"));
    // Sales add to the balance, payments and returns lower it, so a positive result is debt.
    // Opening 100, sales 500, payments 450 and returns 50 leave 100.
    m_sql = AtlikumiSadaliti(x, QStringLiteral("SAK_ATLIK"),
                             QStringLiteral("X.SANEMTSARPVN + X.SAK_ATLIK - X.KOPAPMAKSA - X.ATGR"));
    m_orderBy = QStringLiteral(" ORDER BY Y.KLIENTS, Y.ISN");
}

void TPrNorPircSummari::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("ISN"), 3);
    for (const char* k : {"AGENTS", "IDKODS", "KLIENTS"})
        e.AddColumn(QString::fromLatin1(k), 1);
    e.AddColumn(QStringLiteral("SAKATLSUM"), 6);
    e.AddColumn(QStringLiteral("SAKATLDAT"), 11);
    for (const char* k : {"KopApmaksa", "SANEMTSARPVN", "ATGR", "SAK_ATLIK", "SANEMTSPVN", "SUMMABEZPVN",
                          "BeiguAtlikums", "BeigAParads", "BeigAParmaksa"})
        e.AddColumn(QString::fromLatin1(k), 6);
}

// Thirteen of the fifteen declared columns go through the list and the last two are set by hand. A
// column added to EksportaKolonnas needs its value here as well.
void TPrNorPircSummari::EksportaRinda(TExcelExport& e) {
    IzvaditKlientuRindu(e, ReportSQL,
                        {"ISN", "IDKODS", "KLIENTS", "AGENTS", "SAKATLSUM", "SAKATLDAT", "KopApmaksa",
                         "SANEMTSARPVN", "ATGR", "SAK_ATLIK", "SANEMTSPVN", "SUMMABEZPVN", "BeiguAtlikums"});
    // the split under the workbook's own names
    const db::Value parads = ReportSQL.field(u"BEIGATLPARADS").value(),
                    parmaksa = ReportSQL.field(u"BEIGATLPARMAKSA").value();
    e.SetSkaitlis(QStringLiteral("BeigAParads"), parads.toDouble());
    e.SetSkaitlis(QStringLiteral("BeigAParmaksa"), parmaksa.toDouble());
}
