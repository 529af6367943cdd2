/*
 * The constructor lays out a one-query handover act: a page header with the firm, title and act
 * number, a title band with the period and department, the line columns, and a summary band with
 * two signature blocks. Texts that depend on data are set by print handlers, because no row is
 * open while the layout is built. Before a run, QuickRep1BeforePrint sets the font charset of the
 * goods column and then opens the transfer, reporting a database error instead of letting it end
 * the run.
 */
#include "documents/parvietosana/druka/PrPienNodParvKivmarForm.h"

#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/Error.h"
#include "platform/report/Columns.h"

TPrPienNodParvKivmar::TPrPienNodParvKivmar(db::Connection& db)
    : TParvDrukasForma(db, QStringLiteral("PrPienNodParvKivmar"),
                       QStringLiteral("PIEŅEMŠANAS-NODOŠANAS AKTS")) {
    // The inner joins decide what prints: a transfer without lines gives no rows, and a line whose
    // goods card is missing drops out. The department is left joined, so a transfer without one
    // still prints, with NODALANO null. Ordering by the line key keeps the rows in the same order
    // from one run to the next.
    ReportSQL.setSelectSql(QStringLiteral(
        "SELECT H.DATUMS, H.NR_PAVADZ, N.GNOS NODALANO, K.ARTIKULS, K.GNOS PRECE, K.MERVIENIBA, L.DAUDZUMS, "
        "L.CENA, L.CENA*L.DAUDZUMS SUMMA FROM O_PARPAV H JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN JOIN "
        "N_KLPREC K "
        "ON K.ISN = L.ISPRECE LEFT JOIN N_DEPART N ON N.ISN = H.ISNODALANO WHERE H.ISN = :ISN ORDER BY "
        "L.ISN"));
    // Only the shown text gets three decimals; SUMMA is multiplied from the stored price. With
    // CENA 0.3333 and DAUDZUMS 3 the row shows 0.333 and 1.000, not 0.999.
    for (const char16_t* f : {u"DAUDZUMS", u"CENA", u"SUMMA"})
        ReportSQL.setDisplayFormat(QString::fromUtf16(f), QStringLiteral("#0.000"));
    const QFont f9 = rep::defaultFont(9);

    rep::Band* galva = QuickRep1.addBand(rep::BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 22);
    rep::Element* firma = galva->addLabel(QStringLiteral("lbFirma"), 0, 0, 140, 5, QString());
    firma->font = rep::defaultFont(10, true);
    // Read at print time, so the firm's name comes from the settings of the current run and not
    // from those at construction.
    firma->onPrint = [this](QString& t) { t = FormasFirma(*this).ISIORGNOS; };
    rep::Element* lapa = galva->addSysData(QStringLiteral("QRSysData2"), 150, 0, 40, 4.5,
                                           rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    lapa->font = rep::defaultFont(8);
    lapa->align = Qt::AlignRight | Qt::AlignTop;
    rep::Element* apaksv = galva->addLabel(QStringLiteral("lbNodosana"), 0, 7, 190, 5,
                                           QStringLiteral("Materiālo vērtību nodošanas-pieņemšanas"));
    apaksv->font = rep::defaultFont(11, true);
    apaksv->align = Qt::AlignHCenter | Qt::AlignTop;
    rep::Element* nr = galva->addLabel(QStringLiteral("lbAktsNr"), 0, 13, 190, 6, QString());
    nr->font = rep::defaultFont(12, true);
    nr->align = Qt::AlignHCenter | Qt::AlignTop;
    // Number and date come from the current row, as the query repeats the head fields on each
    // line. NR_PAVADZ " 125 " with the date 03.05.2024 prints "AKTS Nr. 125-03.05.2024"; the trim
    // keeps padding away from the hyphen.
    nr->onPrint = [this](QString& t) {
        t = QStringLiteral("AKTS Nr. ") + ReportSQL.field(u"NR_PAVADZ").asString().trimmed() +
            QLatin1Char('-') + ReportSQL.field(u"DATUMS").asDate().toString(QStringLiteral("dd.MM.yyyy"));
    };

    rep::Band* tb = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 12);
    rep::Element* periods = tb->addLabel(QStringLiteral("lbPeriods"), 21, 1, 80, 4.5, QString());
    periods->font = f9;
    tb->addLabel(QStringLiteral("lbPeriodsCap"), 0, 1, 20, 4.5, QStringLiteral("Periods :"))->font = f9;
    // Both ends derive from the transfer's own date. Without a valid date the text stays empty, so
    // no lone hyphen is printed.
    periods->onPrint = [this](QString& t) {
        const QDate d = ReportSQL.field(u"DATUMS").asDate();
        const QString f = QStringLiteral("dd.MM.yyyy");
        t = d.isValid() ? MenesaPirmaDiena(d).toString(f) + QLatin1Char('-') +
                              MenesaPirmaDiena(d).addMonths(1).toString(f)
                        : QString();
    };
    lauks(tb, QStringLiteral("DTNodala"), QStringLiteral("Nodaļa :"), 0, 6, 20, 169,
          QStringLiteral("NODALANO"));

    // The returned table gives access to the summary band, which the signature labels below are
    // added to.
    rep::Table t = aktaKolonnas(QStringLiteral("Cena bez PVN"), QStringLiteral("CENA"),
                                QStringLiteral("Summa bez PVN"), QStringLiteral("SUMMA"), 34);
    t.summary->frame.top = true;
    // Adds one row of the two signature blocks: left half at 0 to 90, right half at 100 to 190.
    // The suffixes 1 and 2 keep element names distinct, so "lbDatums" becomes lbDatums1 and
    // lbDatums2.
    const auto abas = [&](const char* vards, double y, const QString& kreisi, const QString& labi) {
        t.summary->addLabel(QLatin1String(vards) + QStringLiteral("1"), 0, y, 90, 4.5, kreisi)->font = f9;
        t.summary->addLabel(QLatin1String(vards) + QStringLiteral("2"), 100, y, 90, 4.5, labi)->font = f9;
    };
    abas("lbIzsniedza", 10, QStringLiteral("Izsniedza : ________________"),
         QStringLiteral("Saņēma : ________________"));
    const QString datums = QStringLiteral("_____.g. \"____\" ______________");
    abas("lbDatums", 17, datums, datums);
    abas("lbParaksts", 24, QStringLiteral("Paraksts :__________________"),
         QStringLiteral("Paraksts :__________________"));
}

void TPrPienNodParvKivmar::QuickRep1BeforePrint() {
    // Stands outside the try, so an error raised here is not reported by the handler below. The
    // element is used without a check, so a column named PRECE must already exist from the
    // constructor.
    QuickRep1.element(QStringLiteral("PRECE"))->charset = IrKrievuFonts(Savienojums());
    try {
        // Only core::Error is caught; any other exception passes on to the caller.
        AtvertParvietosanu();
    } catch (const core::Error& e) {
        // the act is built from whatever the query holds
        FormasKluda(*this, QStringLiteral("TPrPienNodParvKivmar::QuickRep1BeforePrint"),
                    TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"),
                                  QStringLiteral("Kļūda:\n")) +
                        e.message());
    }
}
