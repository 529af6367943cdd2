/*
 * Prints a price sheet for the goods of one order. The constructor sets up the title and the
 * table, and QuickRep1BeforePrint fills in the firm's name and address and opens the lines. Both
 * prices are worked out in the SQL, and the table columns pick them up by their aliases CENAARPVN
 * and CENABEZPVN.
 */
#include "documents/pasutijumi/druka/PrPasutCenuLapaForm.h"

#include "common/logi/Izskats.h"

TPrPasutCenuLapa::TPrPasutCenuLapa(db::Connection& db)
    : TPasutDrukasForma(db, QStringLiteral("PrPasutCenuLapa"), QStringLiteral("Pasūtījumu cenu lapa")) {
    QuickRep1.printIfEmpty = true;
    // The query does not round the two prices; this format cuts what is shown to three decimals.
    for (const char* f : {"CENAARPVN", "CENABEZPVN"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 22);
    rep::Element* v = t->addLabel(QStringLiteral("lbVirsraksts"), 0, 0, 190, 7, QStringLiteral("CENU LAPA"));
    v->font = rep::defaultFont(14, true);
    v->align = Qt::AlignHCenter | Qt::AlignTop;
    t->addLabel(QStringLiteral("lbISIORGNOS"), 0, 9, 190, 5, QString())->font = rep::defaultFont(10, true);
    t->addLabel(QStringLiteral("lbISIORGTIRADR"), 0, 15, 190, 5, QString())->font = rep::defaultFont(9);
    Tabula = rep::addTable(
        QuickRep1,
        {{.caption = "Artikuls", .field = "ARTIKULS", .width = 25},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 62, .stretch = true},
         {.caption = "Mērvien.", .field = "MERVIENIBA", .width = 15},
         {.caption = "Cena ar PVN ar atlaidi", .field = "CENAARPVN", .width = 25, .align = Qt::AlignRight},
         {.caption = "Cena bez PVN ar atlaidi", .field = "CENABEZPVN", .width = 25, .align = Qt::AlignRight},
         {.caption = "Piezīmes", .field = "PIEZIMES", .width = 33, .stretch = true}},
        {.headerHeight = 10}, {.captionHeight = 8});
    Tabula.header->frame.top = true;
    Tabula.header->frame.bottom = true;
}

void TPrPasutCenuLapa::QuickRep1BeforePrint() {
    SaktIzdruku();
    el("lbISIORGNOS")->caption = Isi(QStringLiteral("ISIORGNOS")).toString();
    el("lbISIORGTIRADR")->caption = Isi(QStringLiteral("ISIORGTIRADR")).toString();
    // The table column bound to PRECE is found here under its field name, so renaming that field
    // in the constructor would break the lookup.
    el("PRECE")->charset = IrKrievuFonts(Savienojums());
    // ATLAIDE is added to 1, so a reduction is a negative percentage. With CENA 10, NODOKLIS 21
    // and ATLAIDE -10 the price is 10 * 0.9 = 9 without VAT and 9 * 1.21 = 10.89 with it. COALESCE
    // turns a missing tax or discount into 0; without it a null would make the whole price null.
    AtvertRinduSql(
        QStringLiteral(
            "SELECT N_KLPREC.GNOS PRECE, O_PASPRC.ISN, O_PASPRC.ISPASPAV, "
            "O_PASPRC.CENA*(1+COALESCE(O_PASPRC.NODOKLIS,0)/100)*(1+COALESCE(O_PASPRC.ATLAIDE,0)/100) "
            "CENAARPVN, "
            "O_PASPRC.CENA*(1+COALESCE(O_PASPRC.ATLAIDE,0)/100) CENABEZPVN, N_KLPREC.ARTIKULS, "
            "N_KLPREC.MERVIENIBA, "
            "O_PASPRC.PIEZIMES FROM O_PASPAV, O_PASPRC, N_KLPREC, N_DEPART, N_KLIENT WHERE O_PASPAV.ISN = "
            "O_PASPRC.ISPASPAV AND O_PASPRC.ISPRECE = N_KLPREC.ISN AND O_PASPAV.ISNODALA = N_DEPART.ISN "
            "AND O_PASPAV.ISKLIENT = N_KLIENT.ISN AND O_PASPAV.ISN = :ISN"),
        QStringLiteral(" ORDER BY O_PASPRC.ISN"));
}
