/*
 * Prints the deferred-payment invoice for the waybill whose key is in PavadzISN. The constructor
 * gives ReportSQL its joined query and display formats, then veidotJoslas lays out the bands and
 * binds elements to query columns by name. Just before printing, QuickRep1BeforePrint opens the
 * rows and fills the captions that no query column supplies. Those captions are found through the
 * element names given in the layout, so a renamed element must be renamed in both places.
 */
#include "documents/izrakstisana/druka/PrAtliktMaksForm.h"

TPrAtliktMaks::TPrAtliktMaks(db::Connection& db)
    : TIzrDrukasForma(db, QStringLiteral("PrAtliktMaks"), QStringLiteral("ATLIKTĀ MAKSĀJUMA RĒĶINS")) {
    // CENA adds the tax percent and then the line's price change to the stored price: 10 with
    // NODOKLIS 21 and PIECENOJ -10 gives 10*1.21*0.9 = 10.89, and SUMMA for 3 pieces is 32.67.
    // COALESCE turns a missing percent into 0, as a null would otherwise blank the whole product.
    // The header columns repeat on each goods line, which lets the title and summary read them
    // from whichever row is current.
    ReportSQL.setSelectSql(QStringLiteral(
        "SELECT O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.KOPSUMMA, O_PAVOUT.PVNSUMMA, "
        "O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.APM_LIDZ, O_PAVOUT.KOMENTARS, O_PRCOUT.ISPAVOUT, O_PRCOUT.DAUDZUMS, "
        "O_PRCOUT.NODOKLIS, O_PRCOUT.PIECENOJ, "
        "O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/100)*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100) CENA, "
        "O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/"
        "100)*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100) "
        "SUMMA, "
        "N_KLPREC.GNOS PRECE, N_KLPREC.ARTIKULS, N_KLPREC.MERVIENIBA, N_KLIENT.GNOS KLIENTS, "
        "N_KLIENT.ADRESE, "
        "N_KLIENT.REGNR, N_KLIENT.PVNKODS, N_KLIENT.KONTS, N_KLIENT.ISBANKA, N_AGENTS.GNOS AGENTS "
        "FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN "
        "JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT "
        // a waybill without an agent row still prints, with an empty receiver's name
        "LEFT JOIN N_AGENTS ON N_AGENTS.ISN = O_PAVOUT.ISAGENTS "
        "WHERE O_PAVOUT.ISN = :ISN ORDER BY O_PRCOUT.ISN"));
    // SUMMA is computed in SQL from the unrounded price, so it can differ from the printed price
    // times the quantity: 0.3333 for 100 pieces shows 0.333 and 33.33.
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"SUMMA", QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"KOPSUMMA", QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"DATUMS", QStringLiteral("dd.mm.yyyy"));
    veidotJoslas();
}

void TPrAtliktMaks::veidotJoslas() {
    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    QFont bi9 = b9;
    bi9.setItalic(true);
    rep::Band* t = QuickRep1.addBand(BandKind::Title, QStringLiteral("QRBand1"), 52);
    rep::Element* virs =
        t->addLabel(QStringLiteral("lbVirsraksts"), 0, 0, 190, 9, QStringLiteral("ATLIKTĀ MAKSĀJUMA RĒĶINS"));
    virs->font = rep::defaultFont(16, true);
    virs->align = Qt::AlignHCenter | Qt::AlignTop;
    ParakstsUnLauks(t, "lbNrCap", QStringLiteral("RĒĶINA Nr.:"), "DTNr", 0, 13, 28, 60, "NR_PAVADZ")->font =
        b9;
    ParakstsUnLauks(t, "lbDatumsCap", QStringLiteral("DATUMS :"), "DTDatums", 0, 18, 28, 60, "DATUMS");
    // No field name is passed for the sender's two rows, because their text comes from the firm's
    // data and is written in QuickRep1BeforePrint.
    ParakstsUnLauks(t, "lbNosutCap", QStringLiteral("Nosūtītājs :"), "lbNosutitajs", 0, 25, 28, 161)->font =
        bi9;
    ParakstsUnLauks(t, "lbNosutAdrCap", QStringLiteral("Adrese:"), "lbNosutAdrese", 0, 30, 28, 161);
    ParakstsUnLauks(t, "lbSanCap", QStringLiteral("Saņēmējs :"), "DTKlients", 0, 37, 28, 161, "KLIENTS")
        ->font = bi9;
    ParakstsUnLauks(t, "lbSanAdrCap", QStringLiteral("Adrese:"), "DTAdrese", 0, 42, 28, 161, "ADRESE");

    const Qt::Alignment r = Qt::AlignRight;
    Tabula =
        rep::addTable(QuickRep1,
                      {
                          {.caption = "Artikuls", .field = "ARTIKULS", .width = 22},
                          {.caption = "Nosaukums", .field = "PRECE", .width = 66, .stretch = true},
                          {.caption = "Mērvien.", .field = "MERVIENIBA", .width = 16},
                          {.caption = "Skaits", .field = "DAUDZUMS", .width = 20, .align = r},
                          {.caption = "Cena ar atl, ar PVN (EUR)", .field = "CENA", .width = 32, .align = r},
                          {.caption = "Summa ar PVN un atl.", .field = "SUMMA", .width = 29, .align = r},
                      },
                      {.headerHeight = 9});
    Tabula.header->frame = {.top = true, .bottom = true, .left = true, .right = true};
    Tabula.detail->frame.bottom = true;

    rep::Band* s = QuickRep1.addBand(BandKind::Summary, QStringLiteral("SummaryBand1"), 7);
    s->frame = {.top = true, .bottom = true, .left = true, .right = true};
    rep::Element* kc = s->addLabel(QStringLiteral("lbKopaCap"), 100, 1, 60, 5, QStringLiteral("Kopā"));
    kc->font = b9;
    kc->align = Qt::AlignRight | Qt::AlignTop;
    // The total is the waybill's stored KOPSUMMA and not a sum of the printed lines. Its right
    // edge, 161+29, ends at 190 like the title.
    rep::Element* kv = s->addField(QStringLiteral("DTKopsumma"), 161, 1, 29, 5, QStringLiteral("KOPSUMMA"));
    kv->font = b9;
    kv->align = Qt::AlignRight | Qt::AlignTop;

    rep::Band* par = s->addChild(QStringLiteral("ChildBand1"), 30);
    // Element name, left, top and text. lbIzsniedzejs starts empty and gets the issuer's name at
    // print time.
    const std::tuple<const char*, double, double, const char*> paraksti[] = {
        {"lbIzsniedza", 0, 4, "Izsniedza :"},
        {"lbIzsniedzejs", 0, 9, ""},
        {"lbParaksts1", 0, 16, "__________________________"},
        {"lbParakstaCap1", 10, 20.5, "(paraksts)"},
        {"lbSanema", 100, 4, "Saņēma :"},
        {"lbParaksts2", 100, 16, "__________________________"},
        {"lbParakstaCap2", 110, 20.5, "(paraksts)"},
    };
    // The texts hold Latvian letters outside Latin-1 and so must be decoded as UTF-8; the element
    // names are plain ASCII.
    for (const auto& [nos, x, y, teksts] : paraksti)
        par->addLabel(QString::fromLatin1(nos), x, y, 80, 4.5, QString::fromUtf8(teksts))->font = f9;
    par->addField(QStringLiteral("DTAgents"), 100, 9, 80, 4.5, QStringLiteral("AGENTS"))->font = f9;
}

void TPrAtliktMaks::QuickRep1BeforePrint() {
    // The rows are opened before the captions are set, and first() puts the dataset on its first
    // row after count(), ready for the title's fields.
    SaktIzdruku();
    AtvertRindas(QStringLiteral("ISN"), PavadzISN);
    ReportSQL.count();
    ReportSQL.first();
    el("lbIzsniedzejs")->caption = IzsniedzejaVards;
    el("lbNosutitajs")->caption = Isi(QStringLiteral("ISIORGNOS")).toString();
    el("lbNosutAdrese")->caption = Isi(QStringLiteral("ISIORGADR")).toString().trimmed();
}
