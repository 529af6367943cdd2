/*
 * Builds a printed act and fills it again on every run. The constructor lays out the page header,
 * title, line table and signature places once, while values that depend on data arrive later,
 * through onPrint handlers and QuickRep1BeforePrint. That method opens the query from RindasSql
 * first and sets the title afterwards, because number and date are read from the opened rows.
 * Element names and column aliases tie these steps together, so a rename has to be made on both
 * sides.
 */
#include "documents/izrakstisana/druka/PrPienNodIzrKivmarForm.h"

#include "documents/izrakstisana/druka/PrNorakstAktsIzrakstForm.h"

#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/Error.h"
#include "platform/report/Columns.h"

// The end is the first day plus one month less one day, so QDate supplies month lengths and leap
// years: 15.02.2024 gives 01.02.2024, then 01.03.2024, then 29.02.2024. An invalid date formats as
// empty on both sides and leaves only "-".
QString MenesaPeriods(const QDate& datums) {
    const QDate sakums(datums.year(), datums.month(), 1);
    const QString f = QStringLiteral("dd.MM.yyyy");
    return sakums.toString(f) + QLatin1Char('-') + sakums.addMonths(1).addDays(-1).toString(f);
}

TPrPienNodIzrKivmar::TPrPienNodIzrKivmar(db::Connection& db)
    : TIepakosanasForma(db, QStringLiteral("PrPienNodIzrKivmar"),
                        QStringLiteral("PIEŅEMŠANAS-NODOŠANAS AKTS")) {
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("#0.000"));
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    QFont slipi = rep::defaultFont(11, true);
    slipi.setItalic(true);

    rep::Band* g = QuickRep1.addBand(rep::BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 22);
    rep::Element* firma = g->addLabel(QStringLiteral("shISIORGNOS"), 0, 0, 190, 6, QString());
    firma->font = rep::defaultFont(13, true);
    firma->align = Qt::AlignHCenter | Qt::AlignTop;
    firma->onPrint = [this](QString& t) { t = Isi(QStringLiteral("ISIORGNOS")).toString(); };
    rep::Element* m = g->addLabel(QStringLiteral("lbMaterialo"), 0, 8, 190, 5.5,
                                  QStringLiteral("Materiālo vērtību nodošanas-pieņemšanas"));
    m->font = slipi;
    m->align = Qt::AlignHCenter | Qt::AlignTop;
    rep::Element* t = g->addLabel(QStringLiteral("TitleTXT"), 0, 14, 190, 5.5, QStringLiteral("AKTS"));
    t->font = slipi;
    t->align = Qt::AlignHCenter | Qt::AlignTop;
    rep::Element* lapa = g->addSysData(QStringLiteral("QRSysData1"), 150, 14, 40, 4.5,
                                       rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    lapa->font = rep::defaultFont(8);
    lapa->align = Qt::AlignRight | Qt::AlignTop;

    rep::Band* tb = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 12);
    // The element is bound to DATUMS, but its handler replaces the text with the whole month, so a
    // waybill of 15.02.2024 prints 01.02.2024-29.02.2024.
    ParakstsUnLauks(tb, "lbPeriods", QStringLiteral("Periods :"), "QRDBText4", 0, 1, 20, 60, "DATUMS")
        ->onPrint = [this](QString& s) { s = MenesaPeriods(rinda("DATUMS").toDateTime().date()); };
    ParakstsUnLauks(tb, "lbKlients", QStringLiteral("Klients :"), "DTKlients", 0, 6, 20, 169, "KLIENTS");

    const rep::Table tab = AktaKolonnas(QuickRep1, QStringLiteral("Cena bez PVN"), QStringLiteral("CENA"),
                                        QStringLiteral("Summa bez PVN"), QStringLiteral("SUMMABEZPVN"),
                                        {.headerHeight = 9, .summaryHeight = 40});
    tab.header->frame.top = tab.header->frame.bottom = true;
    // a text longer than its column is cut at its edge
    for (const rep::Table::Parts& p : tab.columns)
        p.caption->font = b9;
    rep::Band* s = tab.summary;
    s->frame.top = true;
    // Draws one signer's three lines at x. The suffix keeps the element names apart (lbPuse1,
    // lbPuse2), and with a width of 90 the halves at 0 and 100 do not overlap.
    auto puse = [&](double x, const char* kas, const char* sfx) {
        const QString n = QString::fromLatin1(sfx);
        s->addLabel(QStringLiteral("lbPuse") + n, x, 10, 90, 4.5, QString::fromUtf8(kas))->font = f9;
        s->addLabel(QStringLiteral("lbDatums") + n, x, 18, 90, 4.5,
                    QStringLiteral("________.g. \"____\"______________"))
            ->font = f9;
        s->addLabel(QStringLiteral("lbParaksts") + n, x, 26, 90, 4.5,
                    QStringLiteral("Paraksts :__________________"))
            ->font = f9;
    };
    puse(0, "Izsniedza : ________________", "1");
    puse(100, "Saņēma : ________________", "2");
}

// SUMMABEZPVN is price times quantity, and SUMMAARPVN raises it by NODOKLIS per cent. COALESCE
// turns a missing rate into 0; without it the whole product would be NULL.
QString TPrPienNodIzrKivmar::RindasSql() const {
    return LapasSql(QStringLiteral(
        "O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, N_KLPREC.GNOS AS PRECE, O_PRCOUT.CENA, O_PRCOUT.DAUDZUMS, "
        "O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS SUMMABEZPVN, "
        "O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/100) SUMMAARPVN, "
        "N_KLPREC.ARTIKULS, "
        "N_KLPREC.MERVIENIBA, N_KLIENT.GNOS KLIENTS"));
}

void TPrPienNodIzrKivmar::QuickRep1BeforePrint() {
    SaktIzdruku();
    try {
        AtvertRinduSql(RindasSql(), RindasKartiba());
    } catch (const core::Error& e) {
        // reported, and the act goes on without lines
        ReportSQL.close();
        // The rows are closed before the error is shown, so the title below finds an inactive
        // query and falls back to the plain word.
        FormasKluda(*this, QStringLiteral("TPrPienNodIzrKivmar::QuickRep1BeforePrint"),
                    TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"),
                                  QStringLiteral("Kļūda:\n")) +
                        e.message());
    }
    // The active test stands first, so a closed query is not asked whether it is empty. Number 125
    // of 15.02.2024 gives "AKTS Nr. 125-15.02.2024".
    el("TitleTXT")->caption =
        ReportSQL.active() && !ReportSQL.isEmpty()
            ? QStringLiteral("AKTS Nr. ") + rinda("NR_PAVADZ").toString().trimmed() + QLatin1Char('-') +
                  rinda("DATUMS").toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"))
            : QStringLiteral("AKTS");
    el("PRECE")->charset = IrKrievuFonts(Savienojums());
}
