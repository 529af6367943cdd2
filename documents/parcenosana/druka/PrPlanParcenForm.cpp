/*
 * Prints, for the special prices due by a given day, ten sale prices worked out from the goods'
 * own formulas. The constructor sets the statement, the calculated fields and the landscape table
 * once; each run only binds the day, reopens the rows and refreshes the firm's name. While rows
 * are read, the calculation handler turns each CENA1ALGORITM to CENA10ALGORITM text into the
 * matching CENA1 to CENA10 value that the columns print.
 */
#include "documents/parcenosana/druka/PrPlanParcenForm.h"
#include "platform/core/Clock.h"

#include "common/data/Vaicajumi.h"
#include "common/output/DrukasSesija.h"
#include "common/stock/Cenas.h"
#include "platform/report/Columns.h"

TPrPlanParcen::TPrPlanParcen(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrPlanParcen"), QStringLiteral("PĀRDOŠANAS CENU APRĒĶINS")) {
    QuickRep1.page = rep::PageSetup::a4(true);
    QStringList formulas;
    // The bound of 10 appears in four loops: the selected formulas, the calculated fields, the
    // handler and the columns. They must change together, since each finds the others' fields by
    // the number in the name.
    for (int i = 1; i <= 10; ++i)
        formulas << QStringLiteral("N_KLPREC.CENA%1ALGORITM").arg(i);
    // Each qualifying special price gives a row, so goods with two of them appear twice, the
    // earlier DAT_NO first.
    ReportSQL.setSelectSql(
        QStringLiteral("SELECT O_SPECCENAS.ISN, O_SPECCENAS.ISPRECE, O_SPECCENAS.DAT_NO, N_KLPREC.ARTIKULS, "
                       "N_KLPREC.GNOS, ") +
        formulas.join(QStringLiteral(", ")) +
        QStringLiteral(
            " FROM O_SPECCENAS JOIN N_KLPREC ON N_KLPREC.ISN = O_SPECCENAS.ISPRECE WHERE "
            "O_SPECCENAS.FLAG = 4 AND O_SPECCENAS.DAT_NO <= :SODIEN AND (O_SPECCENAS.AKCIJA_SAKUMS IS "
            "NULL OR O_SPECCENAS.AKCIJA_SAKUMS = 0) ORDER BY N_KLPREC.ARTIKULS, O_SPECCENAS.DAT_NO"));
    for (int i = 1; i <= 10; ++i) {
        ReportSQL.addCalcField(QStringLiteral("CENA%1").arg(i), db::FieldType::Real);
        ReportSQL.setDisplayFormat(QStringLiteral("CENA%1").arg(i), QStringLiteral("0.000"));
    }
    // a price number without a formula shows nothing; each formula's markups are the goods' own, so no
    // price number is passed (that would put the run's markup, here none, in place of its own)
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        // Of the special price's own row only the goods key goes into the calculation, so two rows
        // of the same goods pass the same arguments and differ only in DAT_NO, which is not
        // printed.
        const int prece = ds.field(u"ISPRECE").asInt();
        for (int i = 1; i <= 10; ++i) {
            // Trimming makes a formula of spaces count as empty. The field then gets a null value
            // rather than 0, which would print as 0.000 and look like a real price.
            const QString formula = ds.field(QStringLiteral("CENA%1ALGORITM").arg(i)).asString().trimmed();
            ds.field(QStringLiteral("CENA%1").arg(i))
                .setValue(formula.isEmpty()
                              ? db::Value()
                              : db::Value(SpecialaCena(*ds.connection(), formula, prece, 0, 0)));
        }
    };

    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9);
    rep::Band* galva = QuickRep1.addBand(BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 16);
    QFont virsraksts = rep::defaultFont(14, true);
    virsraksts.setItalic(true);
    // Prints the title held by the report, so a caller can change it without touching the layout.
    galva->addSysData(QStringLiteral("QRSysData1"), 0, 0, 220, 8, rep::SysDataKind::Title)->font = virsraksts;
    // Kept in a member because the name is known only at run time, when QuickRep1BeforePrint fills
    // it.
    shISIORGNOS = galva->addLabel(QStringLiteral("shISIORGNOS"), 0, 9, 150, 5, QString());
    shISIORGNOS->font = f9;
    rep::Element* drukats = galva->addSysData(QStringLiteral("QRSysData3"), 207, 5, 70, 5,
                                              rep::SysDataKind::DateTime, QStringLiteral("Drukāts : "));
    drukats->align = Qt::AlignRight | Qt::AlignTop;
    drukats->font = f9;
    rep::Element* lapa = galva->addSysData(QStringLiteral("QRSysData2"), 227, 0, 50, 5,
                                           rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    lapa->align = Qt::AlignRight | Qt::AlignTop;
    lapa->font = f9;
    std::vector<rep::Column> kolonnas = {
        {.caption = "Zovade artikuls",
         .field = "ARTIKULS",
         .width = 30,
         .name = "QRDBText1",
         .captionName = "QRLabel1"},
        {.caption = "Zovade nosaukums",
         .field = "GNOS",
         .width = 77,
         .name = "QRDBText2",
         .captionName = "QRLabel2"},
    };
    // Ten columns of 16 after the 30 and 77 of the goods columns make 267, within the 277 where
    // the header's right-hand elements end.
    for (int i = 1; i <= 10; ++i)
        kolonnas.push_back({.caption = QStringLiteral("%1 pārd. cena").arg(i),
                            .field = QStringLiteral("CENA%1").arg(i),
                            .width = 16,
                            .align = Qt::AlignRight,
                            .name = QStringLiteral("QRDBCena%1").arg(i),
                            .captionName = QStringLiteral("QRLabelCena%1").arg(i)});
    rep::addTable(QuickRep1, kolonnas);
}

void TPrPlanParcen::QuickRep1BeforePrint() {
    // Closed first so that a repeated preview reads the rows again with the new day instead of
    // keeping the old result.
    ReportSQL.close();
    ReportSQL.setConnection(Savienojums(), &Savienojums().shared());
    // An unset value, or one that is not a date, gives an invalid QDate, and the clock's day is
    // used instead. The day is inclusive: a special price whose DAT_NO equals it is printed.
    const QDate sodien = Parametrs(QStringLiteral("Sodien")).toDate();
    ReportSQL.setParam(QStringLiteral("SODIEN"), sodien.isValid() ? sodien : core::today());
    ReportSQL.open();
    shISIORGNOS->caption = FormasFirma(*this).ISIORGNOS;
}
