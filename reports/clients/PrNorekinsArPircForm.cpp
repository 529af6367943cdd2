/*
 * Prints a buyer's opening balance, sales, payments by kind, returns and closing balance on one
 * line, in an order chosen by Kartosana. The constructor builds the layout including a client
 * group band, and PirmsVaicajuma decides at each run whether that band is used, together with the
 * matching ORDER BY. The opening balance travels under the field name SAK_ATLIK, which the column
 * layout, the row check and the balance formula all refer to, so it can only be renamed in all of
 * them. The export writes the same query row under the names declared for the workbook.
 */
#include "reports/clients/PrNorekinsArPircForm.h"

#include "reports/clients/KlientuIzkartojums.h"
#include "reports/ramis/AtlasesJosla.h"

TPrNorekinsArPirc::TPrNorekinsArPirc(db::Connection& db)
    : TKlientuAtskaite(db, QStringLiteral("PrNorekinsArPirc"), QStringLiteral("NORĒĶINS AR PIRCĒJIEM")) {
    QuickRep1.page.landscape = true;
    QuickRep1.printIfEmpty = true;
    LapasPlatums(QuickRep1, 277);
    AtlasesJosla(QuickRep1, QRBand1, KlientuAtlasesEtiketes(), nullptr);
    TuksasAtlases(QuickRep1);
    // Created whatever the order, because the table layout below takes the group as an argument.
    // PirmsVaicajuma switches its bands on or off later.
    KlientuGrupasSakums =
        QuickRep1.addGroup(QStringLiteral("KlientuGrupasSakums"), {QStringLiteral("KL_GRUPA")}, 5, 10);
    KlientuGrupasSakums->footer()->name = QStringLiteral("GrupasBeigas");
    KlientuTabula t(QuickRep1, QRBand3, QRBand2, QRBand4, KlientuGrupasSakums);
    NorekinaKolonnas(t, QRBand2, "Klienta kods un nosaukums", "SHKLIENTS", "Atl. uz perioda sākumu",
                     "SAK_ATLIK", "Atlikums uz perioda beigām");
    KlientuGrupasSakums->header()
        ->addLabel(QStringLiteral("GrupaTeksts"), 0, 0.5, 25, 4, QStringLiteral("Klientu grupa :"))
        ->font = rep::defaultFont(8, true);
    KlientuGrupasSakums->header()
        ->addField(QStringLiteral("QRDBTextGrupa"), 26, 0.5, 150, 4, QStringLiteral("KL_GRUPA"))
        ->font = rep::defaultFont(8, true);
    t.etiketes("Kopā klientu grupa:", "Kopā :");
    // The lambda goes through this, so TikaiBezOperacijam is read when a row prints and a value
    // set after construction still counts.
    QRBand2->beforePrint = [this] { return DrukatNorekinaRindu("SAK_ATLIK", TikaiBezOperacijam); };
}

void TPrNorekinsArPirc::PirmsVaicajuma() {
    m_parametri = db::Params();
    RindasNr = 0;
    const QString pircejs = QStringLiteral(" AND K.PIRCEJS = 'T'") + KlientaNosacijumi(QStringLiteral("K"));
    // Has to agree with the switch below: only orders 2 and 3 sort by KOPSUMMA, and without the
    // column their ORDER BY would name a field that does not exist.
    const bool pecRealizacijas = Kartosana == 2 || Kartosana == 3;
    // SHKLIENTS joins the name and the registration number. Each has a COALESCE, since a null on
    // either side of || makes the whole text null. The result is cut to 200 characters: a name of
    // 190, the space and a number of 11 make 202, so the last two digits are lost.
    QString x =
        QStringLiteral(
            "SELECT N_KLIENT.ISN, N_KLIENT.IDKODS, N_KLIENT.GNOS KLIENTS, N_KLIENT.REGNR, "
            "N_KLIENT.SAKATLSUM, "
            "N_KLIENT.SAKATLDAT, N_KLGRUP.GNOS KL_GRUPA, "
            "CAST(SUBSTRING(COALESCE(N_KLIENT.GNOS, '') || ' ' || COALESCE(N_KLIENT.REGNR, '') FROM 1 FOR "
            "200) "
            "AS VARCHAR(200)) SHKLIENTS, ") +
        NorekinaLauki();
    // The outer COALESCE turns the missing sum of a buyer without sales into 0, so such buyers
    // sort as zero and not by the database's rule for nulls.
    if (pecRealizacijas)
        x += QStringLiteral(
            ", CAST(COALESCE((SELECT SUM(R.KOPSUMMA) FROM O_PAVOUT R WHERE R.ISKLIENT = "
            "N_KLIENT.ISN AND R.DATUMS >= :DATNO AND R.DATUMS < CAST(:DATLIDZ AS TIMESTAMP) + 1), "
            "0) AS DOUBLE PRECISION) KOPSUMMA");
    x += QStringLiteral(" FROM N_KLIENT LEFT JOIN N_KLGRUP ON N_KLGRUP.ISN = N_KLIENT.ISKLGRUPA");
    x += Summas({QStringLiteral("PZ"),
                 QStringLiteral("O_PAVOUT"),
                 QStringLiteral("DATUMS"),
                 {{QStringLiteral("KOPSUMMA"), QStringLiteral("COALESCE(D.KOPSUMMA, 0)")},
                  {QStringLiteral("PVNSUMMA"), QStringLiteral("COALESCE(D.PVNSUMMA, 0)")},
                  {QStringLiteral("BEZPVNSUMMA"), QStringLiteral("COALESCE(D.BEZPVNSUMMA, 0)")}},
                 {},
                 pircejs});
    x += Summas(ApmaksasPaVeidiem(pircejs));
    x += Summas({QStringLiteral("AG"),
                 QStringLiteral("O_ATGPAV"),
                 QStringLiteral("DATUMS"),
                 {{QStringLiteral("KOPSUMMA"), QStringLiteral("COALESCE(D.KOPSUMMA, 0)")}},
                 {},
                 pircejs});
    x += QStringLiteral(" WHERE N_KLIENT.PIRCEJS = 'T'") + KlientaNosacijumi(QStringLiteral("N_KLIENT"));
    // An overpayment enters as a negative opening balance: with -20, sales of 300, payments of 250
    // and returns of 30 the buyer closes at 0.
    m_sql = AtlikumiSadaliti(x, QStringLiteral("SAK_ATLIK"),
                             QStringLiteral("X.SANEMTSARPVN + X.SAK_ATLIK - X.KOPAPMAKSA - X.ATGR"));
    // ties broken by key, so equal names always come in one order
    switch (Kartosana) {
    // The group leads the order so that its rows are adjacent; otherwise the header and the group
    // sums would repeat for each scattered run of rows.
    case 1:
        m_orderBy = QStringLiteral(" ORDER BY Y.KL_GRUPA, Y.KLIENTS, Y.ISN");
        break;
    case 2:
        m_orderBy = QStringLiteral(" ORDER BY Y.KOPSUMMA DESC, Y.IDKODS, Y.ISN");
        break;
    case 3:
        m_orderBy = QStringLiteral(" ORDER BY Y.KOPSUMMA, Y.IDKODS, Y.ISN");
        break;
    // Any value other than 1, 2 or 3 ends up here, ordered by name and without group bands.
    default:
        m_orderBy = QStringLiteral(" ORDER BY Y.KLIENTS, Y.ISN");
        break;
    }
    // Assigned on every run in both directions, because the same form can be run again with
    // another order. Bands left on under an order by name or by sales would break wherever
    // neighbouring rows differ in group.
    KlientuGrupasSakums->header()->enabled = KlientuGrupasSakums->footer()->enabled = Kartosana == 1;
}

// The joined SHKLIENTS text stays out of the workbook; the name and registration number go in as
// separate columns. The twenty names here are the ones EksportaRinda passes on, so both lists
// change together.
void TPrNorekinsArPirc::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("ISN"), 3);
    for (const char* k : {"IDKODS", "REGNR", "KLIENTS"})
        e.AddColumn(QString::fromLatin1(k), 1);
    e.AddColumn(QStringLiteral("SAKATLSUM"), 6);
    e.AddColumn(QStringLiteral("SAKATLDAT"), 11);
    for (const char* k :
         {"KopApmaksa", "SANEMTSARPVN", "ATGR", "SAK_ATLIK", "SANEMTSPVN", "SUMMABEZPVN", "BANKA", "KASE",
          "CITS", "BeiguAtlikums", "SakAtlParads", "SakAtlParmaksa", "BeigAtlParmaksa", "BeigAtlParads"})
        e.AddColumn(QString::fromLatin1(k), 6);
}

void TPrNorekinsArPirc::EksportaRinda(TExcelExport& e) {
    IzvaditKlientuRindu(e, ReportSQL,
                        {"ISN",
                         "IDKODS",
                         "REGNR",
                         "KLIENTS",
                         "SAKATLSUM",
                         "SAKATLDAT",
                         "KopApmaksa",
                         "SANEMTSARPVN",
                         "ATGR",
                         "SAK_ATLIK",
                         "SANEMTSPVN",
                         "SUMMABEZPVN",
                         "BANKA",
                         "KASE",
                         "CITS",
                         "BeiguAtlikums",
                         "SakAtlParads",
                         "SakAtlParmaksa",
                         "BeigAtlParmaksa",
                         "BeigAtlParads"});
}
