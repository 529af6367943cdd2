/*
 * Lists the lines of one transfer whose price differs from the goods' catalogue price. The query
 * returns the lines of the transfer, and the detail band compares the two prices row by row and
 * skips those that agree. The key and the firm name are filled in before each run, while the
 * layout is built once in the constructor.
 */
#include "documents/parvietosana/druka/PrCenuParbaudeForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/core/Rounding.h"
#include "platform/db/Sql.h"
#include "platform/report/Columns.h"

TPrCenuParbaude::TPrCenuParbaude(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrCenuParbaude"), QStringLiteral("CENU NESAKRITĪBAS PĀRBAUDE")) {
    // CENA is the line's sale price with VAT added, to be comparable with PARDCENA1: a price of
    // 10.00 at a rate of 21 gives 12.10. A line with no rate counts as 0 percent and keeps its
    // price.
    ReportSQL.setSelectSql(QStringLiteral(
        "SELECT O_PARPAV.DATUMS, O_PARPAV.NR_PAVADZ, N_KLPREC.GNOS PRECE, O_PARPRC.ISPARVPAV, "
        "O_PARPRC.DAUDZUMS, "
        "O_PARPRC.PARD_CENA*(1+COALESCE(O_PARPRC.NODOKLIS,0)/100) CENA, N_KLPREC.PARDCENA1, "
        "N_KLPREC.ARTIKULS "
        "FROM O_PARPAV JOIN O_PARPRC ON O_PARPRC.ISPARVPAV = O_PARPAV.ISN JOIN N_KLPREC ON N_KLPREC.ISN = "
        "O_PARPRC.ISPRECE WHERE O_PARPAV.ISN = :ISN ORDER BY O_PARPRC.ISN"));

    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9), b10 = rep::defaultFont(10, true);
    rep::Band* t = QuickRep1.addBand(BandKind::Title, QStringLiteral("QRBand1"), 16);
    t->addLabel(QStringLiteral("QRLabel1"), 0, 0, 78, 5, QStringLiteral("CENU NESAKRITĪBAS PAR PAVADZĪMI NR"))
        ->font = b10;
    t->addField(QStringLiteral("QRDBText1"), 79, 0, 40, 5, QStringLiteral("NR_PAVADZ"))->font = b10;
    t->addLabel(QStringLiteral("QRLabel2"), 0, 7, 14, 4.5, QStringLiteral("Date :"))->font = f9;
    t->addField(QStringLiteral("QRDBText2"), 15, 7, 30, 4.5, QStringLiteral("DATUMS"),
                QStringLiteral("dd.mm.yyyy"))
        ->font = f9;
    rep::Element* firma = t->addLabel(QStringLiteral("shGnos"), 110, 7, 80, 4.5, QString());
    firma->font = f9;
    firma->align = Qt::AlignRight | Qt::AlignTop;

    const Qt::Alignment r = Qt::AlignRight;
    const QString m = QStringLiteral("#0.000");
    rep::Table tab = rep::addTable(
        QuickRep1,
        {
            {.caption = "Artikuls", .field = "ARTIKULS", .width = 30},
            {.caption = "Zovade nosaukums", .field = "PRECE", .width = 80},
            {.caption = "Daudzums", .field = "DAUDZUMS", .width = 24, .align = r, .mask = m},
            {.caption = "Cena pavadzīmē", .field = "CENA", .width = 26, .align = r, .mask = m},
            {.caption = "Cena klasifikatorā", .field = "PARDCENA1", .width = 26, .align = r, .mask = m},
        },
        {.detail = QStringLiteral("QRBand2")});
    tab.header->frame = {.top = true, .bottom = true};
    // lines whose prices agree to the cent are left out
    tab.detail->beforePrint = [this] {
        // Returning false skips the row. With 12.10 in the catalogue, a line at 12.11 is printed
        // and one at 12.10 is not. The comparison is in cents although the columns show three
        // decimals. Skipped rows stay in the query, so its row count is not the number of
        // differences.
        return !core::sameMoney(ReportSQL.field(u"CENA").asDouble(),
                                ReportSQL.field(u"PARDCENA1").asDouble());
    };
}

void TPrCenuParbaude::QuickRep1BeforePrint() {
    // This form derives from TDrukasForma directly, so it takes the key and opens the lines
    // itself: a valid run value replaces the member, and the cursor ends on the first line.
    if (const QVariant v = Parametrs(QStringLiteral("PavadzISN")); v.isValid()) PavadzISN = v.toInt();
    AtvertRindas(QStringLiteral("ISN"), PavadzISN);
    ReportSQL.count();
    ReportSQL.first();
    // The label was created blank in the constructor and gets the firm name at each run, with an
    // empty text as the fallback.
    QuickRep1.element(QStringLiteral("shGnos"))->caption =
        db::scalar<QString>(Savienojums(), QStringLiteral("SELECT FIRST 1 ISIORGNOS FROM N_ISI"), {},
                            QString(), &Savienojums().shared());
}
