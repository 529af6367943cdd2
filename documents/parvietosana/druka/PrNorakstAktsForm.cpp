/*
 * Prints the write-off act of a transfer at either purchase or sale prices. The query brings both
 * kinds, and two calculated fields pick the one that CenuVeids asks for, so the table, its sum and
 * the closing amount work with the same two field names in both cases. QuickRep1BeforePrint
 * settles the kind and the matching captions first and opens the lines last. The approval and
 * commission texts are fetched from the settings through callbacks.
 */
#include "documents/parvietosana/druka/PrNorakstAktsForm.h"

#include "common/logi/Izskats.h"
#include "common/output/DrukasSesija.h"
#include "documents/ramis/NorakstisanasAkts.h"
#include "platform/report/Columns.h"

TPrNorakstAkts::TPrNorakstAkts(db::Connection& db)
    : TParvDrukasForma(db, QStringLiteral("PrNorakstAkts"), QStringLiteral("NORAKSTĪŠANAS AKTS")) {
    ReportSQL.setSelectSql(QStringLiteral(
        "SELECT H.DATUMS, H.NR_PAVADZ, H.KOMENTARS, H.NORAKST_KOMIS, K.ARTIKULS, K.GNOS PRECE, K.MERVIENIBA, "
        "L.DAUDZUMS, L.CENA, L.CENA*L.DAUDZUMS IEPSUMMA, L.PARD_CENA*(1+COALESCE(L.NODOKLIS,0)/100) "
        "PARDCENA, "
        "L.PARD_CENA*(1+COALESCE(L.NODOKLIS,0)/100)*L.DAUDZUMS PARDSUMMA FROM O_PARPAV H JOIN O_PARPRC L ON "
        "L.ISPARVPAV = H.ISN JOIN N_KLPREC K ON K.ISN = L.ISPRECE WHERE H.ISN = :ISN ORDER BY L.ISN"));
    // the price and sum of the chosen kind
    ReportSQL.addCalcField(QStringLiteral("CENA_DR"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("SUMMA_DR"), db::FieldType::Real);
    // Only the value 2 selects sale prices; anything else means purchase prices. For a quantity of
    // 4, a purchase price of 2.00 and a sale price of 3.00 with a rate of 21, kind 1 gives 2.00
    // and 8.00, kind 2 gives 3.63 and 14.52. CenuVeids is read as the rows are calculated, so it
    // must be set before the query opens.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        const bool iep = CenuVeids != 2;
        ds.field(u"CENA_DR").setValue(ds.field(iep ? u"CENA" : u"PARDCENA").asDouble());
        ds.field(u"SUMMA_DR").setValue(ds.field(iep ? u"IEPSUMMA" : u"PARDSUMMA").asDouble());
    };
    for (const char16_t* f : {u"DAUDZUMS", u"CENA_DR", u"SUMMA_DR"})
        ReportSQL.setDisplayFormat(QString::fromUtf16(f), QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(QStringLiteral("DATUMS"), QStringLiteral("dd.mm.yyyy"));
    const QFont f9 = rep::defaultFont(9), f8 = rep::defaultFont(8);

    rep::Band* galva = QuickRep1.addBand(rep::BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 20);
    rep::Element* firma = galva->addLabel(QStringLiteral("lbFirma"), 0, 0, 110, 5, QString());
    firma->font = rep::defaultFont(10, true);
    // The firm name is taken when the header prints, because the form gets its firm settings after
    // it has been constructed.
    firma->onPrint = [this](QString& t) { t = FormasFirma(*this).ISIORGNOS; };
    rep::Element* lapa = galva->addSysData(QStringLiteral("QRSysData2"), 120, 0, 70, 4.5,
                                           rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    lapa->font = f8;
    lapa->align = Qt::AlignRight | Qt::AlignTop;
    rep::Element* laiks = galva->addSysData(QStringLiteral("QRSysData1"), 120, 4.5, 70, 4.5,
                                            rep::SysDataKind::DateTime, QStringLiteral("Drukāts : "));
    laiks->font = f8;
    laiks->align = Qt::AlignRight | Qt::AlignTop;
    ramis::AktaApstiprinajums(galva, [this] { return Isi(QStringLiteral("ISINORAKTHEAD")).toString(); });

    rep::Band* tb = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 22);
    rep::Element* virsraksts = tb->addLabel(QStringLiteral("lbVirsraksts"), 0, 2, 190, 7, QString());
    virsraksts->font = rep::defaultFont(13, true);
    virsraksts->align = Qt::AlignHCenter | Qt::AlignTop;
    // The act number is joined to the date by a hyphen, with the spaces around the number trimmed
    // off. Both come from the current row of the lines query, where they repeat on each line.
    virsraksts->onPrint = [this](QString& t) {
        t = QStringLiteral("AKTS PAR PREČU NORAKSTĪŠANU Nr. ") +
            ReportSQL.field(u"NR_PAVADZ").asString().trimmed() + QLatin1Char('-') +
            ReportSQL.field(u"DATUMS").asDate().toString(QStringLiteral("dd.MM.yyyy"));
    };
    // The date appears as dd.mm.yyyy through the display format set on DATUMS above, since the
    // helper takes no mask.
    lauks(tb, QStringLiteral("DTDatums"), QStringLiteral("Datums :"), 0, 11, 20, 40,
          QStringLiteral("DATUMS"));
    lauks(tb, QStringLiteral("DTIemesls"), QStringLiteral("Iemesls :"), 0, 16, 20, 169,
          QStringLiteral("KOMENTARS"))
        ->stretch = true;
    // the transfer's commission in one line, else the blank commission block
    rep::Band* sastavs = tb->addChild(QStringLiteral("ChildSastavs"), 5.3);
    rep::Element* locekli = sastavs->addField(QStringLiteral("DTNorakstKomis"), 0, 0.5, 190, 4.5,
                                              QStringLiteral("NORAKST_KOMIS"));
    locekli->font = f9;
    locekli->stretch = true;
    rep::Band* komisija = ramis::AktaKomisija(sastavs);
    // The two conditions are exact opposites on the same field, so for any act one holds and the
    // other does not. Change them together, or the act could show both the names and the blank
    // rules, or neither.
    sastavs->beforePrint = [this] { return !ReportSQL.field(u"NORAKST_KOMIS").asString().isEmpty(); };
    komisija->beforePrint = [this] { return ReportSQL.field(u"NORAKST_KOMIS").asString().isEmpty(); };

    // The captions given here are those of the purchase price. QuickRep1BeforePrint sets them anew
    // for the chosen kind, while the field names stay the same.
    rep::Table t = aktaKolonnas(QStringLiteral("Iep.cena bez PVN"), QStringLiteral("CENA_DR"),
                                QStringLiteral("Iep.summa bez PVN"), QStringLiteral("SUMMA_DR"), 22);
    // The captions are long for their columns, so they may grow in height rather than be cut.
    for (const rep::Table::Parts& p : t.columns)
        p.caption->stretch = true;
    // The closing amount is built on SUMMA_DR, the same field as the amount column, so it follows
    // the chosen price kind without a test of its own.
    ramis::AktaNorakstisanasSumma(QuickRep1, t, QStringLiteral("SUMMA_DR"), QStringLiteral("#0.000"),
                                  [this] { return Isi(QStringLiteral("ISINORAKTKOMISIJA")).toString(); });
}

void TPrNorakstAkts::QuickRep1BeforePrint() {
    if (const QVariant v = Parametrs(QStringLiteral("CenuVeids")); v.isValid()) CenuVeids = v.toInt();
    // The same test as in onCalcFields. If the two differed, the captions would name one kind of
    // price over figures of the other.
    const bool iep = CenuVeids != 2;
    // The caption elements are found by the field name plus "Caption", so renaming a calculated
    // field means changing these lookups too. Both branches assign a text, so a second run with
    // another kind does not keep the old caption.
    QuickRep1.element(QStringLiteral("CENA_DRCaption"))->caption =
        iep ? QStringLiteral("Iep.cena bez PVN") : QStringLiteral("Pārd.cena ar PVN");
    QuickRep1.element(QStringLiteral("SUMMA_DRCaption"))->caption =
        iep ? QStringLiteral("Iep.summa bez PVN") : QStringLiteral("Pārd.summa ar PVN");
    QuickRep1.element(QStringLiteral("PRECE"))->charset = IrKrievuFonts(Savienojums());
    // Opening comes last because the rows are calculated with CenuVeids, which has its final value
    // only from here on.
    AtvertParvietosanu();
}
