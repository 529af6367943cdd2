/*
 * Builds and fills the printed act that shows prices together with quantity-times-price sums. The
 * constructor lays out the report once, from the shared page header and title lines plus its own
 * table; for each run QuickRep1BeforePrint() takes over the run values, rebuilds the query in the
 * wanted order and opens it for one act. The columns are tied to the query by field name alone, so
 * an alias in the SQL and the matching .field have to change together.
 */
#include "documents/atlikumi/druka/PrAtlikumiForm.h"
#include "documents/atlikumi/druka/PrAtlikumiKopejais.h"
#include "platform/report/Columns.h"

using namespace atlikumi_druka;

TPrAtlikumi::TPrAtlikumi(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrAtlikumi"), QStringLiteral("PrAtlikumi")) {
    // the act's report has no title of its own: the caption names the form in the operation log only,
    // and the preview keeps its own title
    QuickRep1.title.clear();
    ReportSQL.setDisplayFormat(u"DATUMS", QStringLiteral("dd.mm.yyyy"));
    LapasGalva(QuickRep1);
    AktaVirsraksts(QuickRep1, QStringLiteral("Sakārtots ievada secībā"), QStringLiteral("QRLabel4"));
    const Qt::Alignment r = Qt::AlignRight;
    // The widths add up to 182 (10 + 26 + 50 + 3 × 18 + 2 × 21), which leaves 8 to spare of the
    // 190 that the shared header uses.
    rep::Table tab = rep::addTable(
        QuickRep1,
        {
            {.caption = "Nr. Pēc kārtas", .width = 10, .align = r, .captionName = "QRLabel5"},
            {.caption = "Artikuls", .field = "ARTIKULS", .width = 26},
            {.caption = "Zovade nosaukums", .field = "PRECE", .width = 50},
            {.caption = "Ievadītais daudzums",
             .field = "DAUDZUMS",
             .width = 18,
             .align = r,
             .mask = "#0.00",
             .sum = "sumDaudzums",
             .sumMask = "#0.000"},
            {.caption = "Iep.Cena bez PVN", .field = "IEP_CENA", .width = 18, .align = r, .mask = "#0.00"},
            {.caption = "Pārd.Cena ar PVN", .field = "PARD_CENA", .width = 18, .align = r, .mask = "#0.00"},
            {.caption = "Iep.Summa bez PVN",
             .field = "IEP_SUMMA",
             .width = 21,
             .align = r,
             .mask = "#0.00",
             .sum = "sumIepSumma",
             .sumMask = "#0.00"},
            {.caption = "Pārd.Summa ar PVN",
             .field = "PARD_SUMMA",
             .width = 21,
             .align = r,
             .mask = "#0.00",
             .sum = "sumPardSumma",
             .sumMask = "#0.00"},
        },
        {.headerHeight = 9});
    // the running number is the row's own, not a field
    rep::Element* nr =
        tab.detail->addSysData(QStringLiteral("QRSysData3"), 0, 0.5, 10, 4, rep::SysDataKind::RowNumber);
    nr->font = rep::defaultFont(8);
    nr->align = Qt::AlignRight | Qt::AlignTop;
    tab.header->frame = {.top = true, .bottom = true};
    TuksaBeiga(tab.summary);
}

void TPrAtlikumi::QuickRep1BeforePrint() {
    // A run value wins over the field; an invalid one was not passed, and the field keeps what the
    // caller set.
    if (Parametrs(QStringLiteral("Akts")).isValid()) Akts = Parametrs(QStringLiteral("Akts")).toInt();
    if (Parametrs(QStringLiteral("Kartiba")).isValid())
        Kartiba = Parametrs(QStringLiteral("Kartiba")).toString();
    ReportSQL.close();
    // The sums are multiplied in the database without rounding: 1.5 at 2.33 gives 3.495, and the
    // mask brings only the shown text to two decimals. N_SERTIF is not joined, so it is left out
    // of the sort tables too; ordering by its column would make the query fail. The function
    // Kartiba is called with its namespace because the member of that name hides it.
    ReportSQL.setSelectSql(
        QStringLiteral(
            "SELECT O_PRATL_PAV.DATUMS, O_PRATL_PAV.NR_PAVADZ, N_DEPART.GNOS AS NODALA, N_KLPREC.ARTIKULS, "
            "N_KLPREC.GNOS AS PRECE, O_PRATL_PRC.DAUDZUMS, O_PRATL_PRC.IEP_CENA, O_PRATL_PRC.PARD_CENA, "
            "O_PRATL_PRC.DAUDZUMS * O_PRATL_PRC.IEP_CENA AS IEP_SUMMA, O_PRATL_PRC.DAUDZUMS * "
            "O_PRATL_PRC.PARD_CENA AS PARD_SUMMA FROM O_PRATL_PAV JOIN O_PRATL_PRC ON O_PRATL_PAV.ISN = "
            "O_PRATL_PRC.ISPRATLPAV JOIN N_DEPART ON O_PRATL_PAV.ISNODALA = N_DEPART.ISN JOIN N_KLPREC "
            "ON O_PRATL_PRC.ISPRECE = N_KLPREC.ISN WHERE O_PRATL_PRC.ISPRATLPAV = :ISPRATLPAV ORDER BY ") +
        atlikumi_druka::Kartiba(Kartiba, {QStringLiteral("O_PRATL_PAV"), QStringLiteral("O_PRATL_PRC"),
                                          QStringLiteral("N_KLPREC"), QStringLiteral("N_DEPART")}));
    AtvertRindas(QStringLiteral("ISPRATLPAV"), Akts);
    ReportSQL.first();
    Sagatavot(*this, QStringLiteral("PRECE"));
}
