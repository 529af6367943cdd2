/*
 * Prints the act's lines with the certificate name of each in a column called IMEI, and with
 * prices but no sums of money. The layout is made once in the constructor; QuickRep1BeforePrint()
 * takes the act, the order and the zero-quantity choice for each run and builds the query from
 * them. BezNullem acts in two places that must agree, the WHERE clause and the note in the title.
 */
#include "documents/atlikumi/druka/PrAtlikumiIMEIForm.h"
#include "documents/atlikumi/druka/PrAtlikumiKopejais.h"
#include "platform/report/Columns.h"

using namespace atlikumi_druka;

TPrAtlikumiIMEI::TPrAtlikumiIMEI(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrAtlikumiIMEI"), QStringLiteral("Atlikumi ar sertifikātiem/IMEI")) {
    ReportSQL.setDisplayFormat(u"DATUMS", QStringLiteral("dd.mm.yyyy"));
    LapasGalva(QuickRep1);
    AktaVirsraksts(QuickRep1, QStringLiteral("Netiek ietverti ar 0 atlikumu"), QStringLiteral("lbBezNullem"));
    const Qt::Alignment r = Qt::AlignRight;
    // The widths total 185 of the 190 that the shared header uses.
    rep::Table tab = rep::addTable(
        QuickRep1,
        {
            {.caption = "Artikuls", .field = "ARTIKULS", .width = 28},
            {.caption = "Zovade nosaukums", .field = "PRECE", .width = 55},
            {.caption = "Sertifikāts / IMEI", .field = "IMEI", .width = 40},
            {.caption = "Ievadītais daudzums",
             .field = "DAUDZUMS",
             .width = 20,
             .align = r,
             .mask = "#0.00",
             .sum = "sumDaudzums",
             .sumMask = "#0.000"},
            {.caption = "Iep.Cena bez PVN", .field = "IEP_CENA", .width = 20, .align = r, .mask = "#0.00"},
            {.caption = "Pārd.Cena ar PVN", .field = "PARD_CENA", .width = 22, .align = r, .mask = "#0.00"},
        },
        {.headerHeight = 9});
    tab.header->frame = {.top = true, .bottom = true};
    TuksaBeiga(tab.summary);
}

void TPrAtlikumiIMEI::QuickRep1BeforePrint() {
    if (Parametrs(QStringLiteral("Akts")).isValid()) Akts = Parametrs(QStringLiteral("Akts")).toInt();
    if (Parametrs(QStringLiteral("Kartiba")).isValid())
        Kartiba = Parametrs(QStringLiteral("Kartiba")).toString();
    if (Parametrs(QStringLiteral("BezNullem")).isValid())
        BezNullem = Parametrs(QStringLiteral("BezNullem")).toBool();
    ReportSQL.close();
    // The pieces are joined as text, so each added one starts with a space. N_SERTIF is an inner
    // join: a line prints only when its ISSERTIF has a row there, and the table may therefore be
    // named for sorting. With BezNullem a NULL quantity drops out as well, because NULL <> 0 is
    // not true in SQL.
    ReportSQL.setSelectSql(
        QStringLiteral(
            "SELECT O_PRATL_PAV.DATUMS, O_PRATL_PAV.NR_PAVADZ, N_DEPART.GNOS AS NODALA, N_KLPREC.ARTIKULS, "
            "N_KLPREC.GNOS AS PRECE, O_PRATL_PRC.DAUDZUMS, O_PRATL_PRC.IEP_CENA, O_PRATL_PRC.PARD_CENA, "
            "N_SERTIF.GNOS AS IMEI FROM O_PRATL_PAV JOIN O_PRATL_PRC ON O_PRATL_PAV.ISN = "
            "O_PRATL_PRC.ISPRATLPAV JOIN N_DEPART ON O_PRATL_PAV.ISNODALA = N_DEPART.ISN JOIN N_KLPREC "
            "ON O_PRATL_PRC.ISPRECE = N_KLPREC.ISN JOIN N_SERTIF ON O_PRATL_PRC.ISSERTIF = N_SERTIF.ISN "
            "WHERE O_PRATL_PRC.ISPRATLPAV = :ISPRATLPAV") +
        (BezNullem ? QStringLiteral(" AND O_PRATL_PRC.DAUDZUMS <> 0") : QString()) +
        QStringLiteral(" ORDER BY ") +
        atlikumi_druka::Kartiba(Kartiba, {QStringLiteral("O_PRATL_PAV"), QStringLiteral("O_PRATL_PRC"),
                                          QStringLiteral("N_KLPREC"), QStringLiteral("N_DEPART"),
                                          QStringLiteral("N_SERTIF")}));
    AtvertRindas(QStringLiteral("ISPRATLPAV"), Akts);
    ReportSQL.first();
    // The constructor always makes the label; it is switched here on each run, so a form run again
    // with the other choice does not keep the old note.
    QuickRep1.element(QStringLiteral("lbBezNullem"))->enabled = BezNullem;
    Sagatavot(*this, QStringLiteral("PRECE"));
}
