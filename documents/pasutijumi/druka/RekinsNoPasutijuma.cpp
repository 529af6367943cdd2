/*
 * Prints one order as an order-invoice, an order-invoice-contract or an English invoice, chosen by
 * m_veids. The constructor sets the field formats and builds the bands, with the buyer block made
 * by latviski() or angliski(). QuickRep1BeforePrint then builds the SQL, opens the lines and fills
 * the labels by name. The three variants share names for the common labels but not for the totals,
 * so the tests on m_veids must agree between the layout, the query and the filling. Line amounts
 * come from the query, while the order's totals are the stored ones.
 */
#include "documents/pasutijumi/druka/RekinsNoPasutijuma.h"

#include "common/data/Vaicajumi.h"
#include "common/helpers/Datumi.h"
#include "common/output/DrukasSesija.h"
#include "common/output/Sumlat.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"

// Builds the query for one order, one row per line, with the order and client data repeated in
// each row. The two flags add a column that a single variant needs. The text ends in the WHERE
// clause, so a caller can append a further AND condition and the ORDER BY.
QString RekinsNoPasutijumaSql(bool mobilais, bool serija) {
    // A discount is a negative percentage here: price 20, quantity 3 and ATLAIDE -10 give a SUMMA
    // of 60, an ATL_SUMMA of -6 and an AR_ATL_SUMMA of 54. COALESCE makes a missing discount 0,
    // since a null would turn both discount amounts null. The agent is joined with LEFT JOIN, so
    // an order without one still prints; a missing product or client row drops the line.
    return QStringLiteral(
               "SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, N_KLPREC.GNOS PRECE, O_PASPRC.ISPASPAV, "
               "O_PASPRC.CENA, "
               "O_PASPRC.CENA*O_PASPRC.DAUDZUMS SUMMA, "
               "O_PASPRC.CENA*O_PASPRC.DAUDZUMS*COALESCE(O_PASPRC.ATLAIDE,0)/100.00 "
               "ATL_SUMMA, O_PASPRC.CENA*O_PASPRC.DAUDZUMS*(1+COALESCE(O_PASPRC.ATLAIDE,0)/100.00) "
               "AR_ATL_SUMMA, "
               "O_PASPRC.ATLAIDE, O_PASPRC.DAUDZUMS, O_PASPRC.NODOKLIS, N_KLPREC.ARTIKULS, "
               "N_KLPREC.MERVIENIBA, "
               "N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, N_KLIENT.TELEFONS, N_KLIENT.REGNR, "
               "N_KLIENT.PVNKODS, N_KLIENT.FAKSS, N_KLIENT.KLKOMENT, O_PASPAV.KOPSUMMA, O_PASPAV.PVNSUMMA, "
               "O_PASPAV.BEZPVNSUMMA, O_PASPAV.APM_LIDZ, O_PASPAV.KOMENTARS, N_KLIENT.ISBANKA, "
               "N_KLIENT.KONTS, "
               "N_AGENTS.GNOS AGENTS, N_AGENTS.TELEFONS AGENTA_TEL, N_KLIENT.SANEMPERSONA, "
               "O_PASPAV.ISAPMAKSVEIDS, "
               "O_PASPAV.DAT_PIEGADE, O_PASPAV.APMNOTEIKUMI") +
           (mobilais ? QStringLiteral(", N_KLIENT.MOBTELEFONS") : QString()) +
           (serija ? QStringLiteral(", O_PASPAV.PZ_SERIJA") : QString()) +
           QStringLiteral(
               " FROM O_PASPAV JOIN O_PASPRC ON O_PASPAV.ISN = O_PASPRC.ISPASPAV JOIN N_KLPREC ON "
               "O_PASPRC.ISPRECE = N_KLPREC.ISN JOIN N_KLIENT ON O_PASPAV.ISKLIENT = N_KLIENT.ISN LEFT "
               "JOIN N_AGENTS ON O_PASPAV.ISAGENTS = N_AGENTS.ISN WHERE O_PASPAV.ISN = :ISN");
}

TRekinsNoPasutijuma::TRekinsNoPasutijuma(db::Connection& db, const QString& name, const QString& caption,
                                         Veids veids)
    : TPasutDrukasForma(db, name, caption), m_veids(veids) {
    // This title is the same for the three variants; the heading on the paper is TitleTXT, which
    // is set at print time.
    QuickRep1.title = QStringLiteral("LĪGUMS-PASŪTĪJUMS-RĒĶINS");
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"AR_ATL_SUMMA", QStringLiteral("#0.000"));
    for (const char* f : {"SUMMA", "ATL_SUMMA", "KOPSUMMA", "PVNSUMMA", "BEZPVNSUMMA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    for (const char* f : {"DATUMS", "APM_LIDZ", "DAT_PIEGADE"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("dd.mm.yyyy"));
    // The layout depends on m_veids, which the initializer list has set by now.
    veidotJoslas();
}

// Creates the bands from top to bottom: the firm, its second and third bank, the buyer, the table
// and the summary. Labels without text here get it in QuickRep1BeforePrint, which relies on the
// names given in this method and its two helpers.
void TRekinsNoPasutijuma::veidotJoslas() {
    using rep::BandKind;
    const bool en = m_veids == Veids::Invoice;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* g = QuickRep1.addBand(BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 42);
    rep::Element* t = g->addLabel(QStringLiteral("TitleTXT"), 0, 0, 190, 7, QString());
    t->font = rep::defaultFont(13, true);
    t->align = Qt::AlignHCenter | Qt::AlignTop;
    rep::Element* d = g->addLabel(QStringLiteral("lbDatums"), 0, 7, 190, 4.5, QString());
    d->font = f9;
    d->align = Qt::AlignHCenter | Qt::AlignTop;
    // Label name, Latvian caption, English caption, x, y and value width. With the caption width
    // of 30, a full row takes 30 + 159 and a right-hand one 95 + 30 + 64, both 189 and so within
    // the 190 of the heading.
    const std::tuple<const char*, const char*, const char*, double, double, double> firma[] = {
        {"NosutNos", "Izpildītājs", "Sender", 0, 13, 159},
        {"NosutAdrese", "Juridiskā adrese", "Legal adress", 0, 17.5, 159},
        {"NosutTirdzAdrese", "Izsn.viet.adrese", "Warehouse adress", 0, 22, 159},
        {"NosutTel", "Tālrunis", "Phone", 0, 26.5, 60},
        {"NosutFakss", "Fakss", "Fax", 95, 26.5, 64},
        {"NosutRegNr", "Reģistrācijas Nr.", "Reg No.", 0, 31, 60},
        {"NosutNodNr", "PVN Nr.", "VAT No.", 95, 31, 64},
        {"NosutBanka", "Banka", "Bank", 0, 35.5, 60},
        {"NosutKonts", "Konta Nr.", "Account", 95, 35.5, 64},
    };
    for (const auto& [nos, lv, eng, x, y, w] : firma) {
        // The caption label is named after its value label with "Cap" added, as in NosutTelCap.
        // The joined name is kept in a variable because constData() points into it and has to stay
        // valid during the call.
        const QByteArray cap = QByteArray(nos) + "Cap";
        PasutRekvizits(g, cap.constData(), en ? eng : lv, nos, x, y, 30, w);
    }
    el("NosutNos")->font = b9;
    // The bands form a chain, each the child of the one before: second bank, third bank, buyer.
    // The extra banks have bands of their own so that each can be switched off together with its
    // captions when the settings hold no such bank.
    rep::Band* b2 = g->addChild(QStringLiteral("bndBanka2"), 4.5);
    PasutRekvizits(b2, "NosutBanka2Cap", en ? "Bank" : "Banka", "NosutBanka2", 0, 0, 30, 60);
    PasutRekvizits(b2, "NosutKonts2Cap", en ? "Account" : "Konta Nr.", "NosutKonts2", 95, 0, 30, 64);
    rep::Band* b3 = b2->addChild(QStringLiteral("bndBanka3"), 4.5);
    PasutRekvizits(b3, "NosutBanka3Cap", en ? "Bank" : "Banka", "NosutBanka3", 0, 0, 30, 60);
    PasutRekvizits(b3, "NosutKonts3Cap", en ? "Account" : "Konta Nr.", "NosutKonts3", 95, 0, 30, 64);
    rep::Band* p = b3->addChild(QStringLiteral("bndPircejs"), en ? 56 : 52);
    if (en)
        angliski(p);
    else
        latviski(p);

    const Qt::Alignment r = Qt::AlignRight;
    std::vector<rep::Column> k;
    // The Latvian table shows the amount before the discount, the percentage and the amount after
    // it; the English one leaves out the first and adds the unit. The widths add up to 184 and
    // 182, so a wider column has to take its space from another one to stay within 190.
    if (en)
        k = {{.caption = "Article No", .field = "ARTIKULS", .width = 24},
             {.caption = "Product Name", .field = "PRECE", .width = 60, .stretch = true},
             {.caption = "Quantity", .field = "DAUDZUMS", .width = 18, .align = r},
             {.caption = "Unit", .field = "MERVIENIBA", .width = 14},
             {.caption = "Price (EUR)", .field = "CENA", .width = 20, .align = r},
             {.caption = "Disc. %", .field = "ATLAIDE", .width = 16, .align = r},
             {.caption = "Line Total", .field = "AR_ATL_SUMMA", .width = 32, .align = r}};
    else
        k = {{.caption = "Artikuls", .field = "ARTIKULS", .width = 22},
             {.caption = "Nosaukums", .field = "PRECE", .width = 46, .stretch = true},
             {.caption = "Daudzums", .field = "DAUDZUMS", .width = 18, .align = r},
             {.caption = "Cena bez PVN", .field = "CENA", .width = 24, .align = r},
             {.caption = "Summa bez PVN", .field = "SUMMA", .width = 28, .align = r},
             {.caption = "Atlaide %", .field = "ATLAIDE", .width = 18, .align = r},
             {.caption = "Summa kopā", .field = "AR_ATL_SUMMA", .width = 26, .align = r}};
    Tabula = rep::addTable(QuickRep1, k, {.headerHeight = 6});
    // The sign is added to the printed text alone, so the field stays a number and -10 appears as
    // "-10%".
    Tabula.value(QStringLiteral("ATLAIDE"))->onPrint = [](QString& v) { v += QLatin1Char('%'); };
    Tabula.header->frame.top = true;
    Tabula.header->frame.bottom = true;
    Tabula.detail->frame.bottom = true;

    rep::Band* s = QuickRep1.addBand(BandKind::Summary, QStringLiteral("SummaryBand1"), en ? 62 : 72);
    // Adds one row of the totals, a caption and an empty bold value aligned right. Rows are 4.5
    // high, hence the steps 1, 5.5, 10 and 14.5 in the calls.
    auto kop = [&](const char* capNos, const QString& cap, const char* nos, double y) {
        s->addLabel(QString::fromLatin1(capNos), 120, y, 40, 4.5, cap)->font = f9;
        rep::Element* e = s->addLabel(QString::fromLatin1(nos), 161, y, 29, 4.5, QString());
        e->font = b9;
        e->align = Qt::AlignRight | Qt::AlignTop;
    };
    // Returns the element so that the caller can make it bold or let it stretch.
    auto teksts = [&](const char* nos, const QString& txt, double x, double y, double w) {
        rep::Element* e = s->addLabel(QString::fromLatin1(nos), x, y, w, 4.5, txt);
        e->font = f9;
        return e;
    };
    // The labels of the totals differ by language: lbSubtotal is made just for the English form
    // and lbSumma just for the Latvian ones. The print handler has to fill them under the same
    // test.
    if (en) {
        kop("lbSubtotalCap", QStringLiteral("Subtotal"), "lbSubtotal", 1);
        kop("lbDiscountCap", QStringLiteral("Discount"), "lbDiscount", 5.5);
        kop("lbVatCap", QStringLiteral("VAT :"), "lbVat", 10);
        kop("lbTotalCap", QStringLiteral("Total :"), "lbTotal", 14.5);
        teksts("lbTotalAmount", QString(), 0, 20, 190)->font = b9;
        teksts("lbBankCharges", QStringLiteral("Payment should be direct free of bank charges for us."), 0,
               26, 190);
        teksts("lbVat0",
               QStringLiteral("*VAT rate 0% is applied in according to the law \"Concerning Value Added "
                              "Tax\" paragraph 28, Clause 1 or Clause 2"),
               0, 30.5, 190);
        teksts("lbSellerName", QString(), 0, 40, 90);
        teksts("lbSellerSign", QStringLiteral("Signature _____________________________"), 0, 46, 90);
        teksts("lbBuyerName", QStringLiteral("Name, Last Name  ___________________"), 100, 40, 90);
        teksts("lbBuyerSign", QStringLiteral("Signature __________________________"), 100, 46, 90);
    } else {
        kop("lbSummaCap", QStringLiteral("Summa :"), "lbSumma", 1);
        kop("lbPvnCap", QString(), "lbPvn", 5.5);
        kop("lbKopaCap", QStringLiteral("Summa ar PVN :"), "lbKopa", 10);
        teksts("lbVardiemCap", QStringLiteral("Summa ar vārdiem :"), 0, 15.5, 36);
        rep::Element* sl = teksts("SumLatVal", QString(), 37, 15.5, 153);
        sl->font = b9;
        // An amount in words can be longer than one line.
        sl->stretch = true;
        rep::Element* bt = teksts("BrivTekstsBeigas", QString(), 0, 21, 190);
        bt->stretch = true;
        teksts("lbIzpildesCap", QStringLiteral("Izpildes termiņš"), 0, 26.5, 36);
        // The delivery date and the payment terms are bound to query fields in the Latvian forms,
        // so the print handler does not fill them. The English form has a plain label named
        // DTApmNoteikumi instead, which the handler does fill.
        s->addField(QStringLiteral("DTDatPiegade"), 37, 26.5, 60, 4.5, QStringLiteral("DAT_PIEGADE"))->font =
            f9;
        teksts("lbApmNoteikCap", QStringLiteral("Apmaksas noteikumi"), 0, 31, 36);
        s->addField(QStringLiteral("DTApmNoteikumi"), 37, 31, 153, 4.5, QStringLiteral("APMNOTEIKUMI"))
            ->font = f9;
        // The contract alone among the Latvian forms prints the payment date, through a bound
        // field. The English invoice has DTApmLidz in its buyer block, as a label.
        if (m_veids == Veids::Ligums) {
            teksts("lbApmTerminsCap", QStringLiteral("Apmaksas termiņš"), 0, 35.5, 36);
            s->addField(QStringLiteral("DTApmLidz"), 37, 35.5, 60, 4.5, QStringLiteral("APM_LIDZ"))->font =
                f9;
        }
        const std::tuple<const char*, double, double, const char*> paraksti[] = {
            {"lbPasutitajs", 0, 44, "Pasūtītājs ____________________________"},
            {"lbParaksts1", 0, 50, "Paraksts _____________________________"},
            {"lbZv1", 30, 55, "(z.v.)"},
            {"lbIzpilditajs", 100, 44, "Izpildītājs ____________________________"},
            {"lbParaksts2", 100, 50, "Paraksts _____________________________"},
            {"lbZv2", 130, 55, "(z.v.)"},
        };
        for (const auto& [nos, x, y, txt] : paraksti)
            teksts(nos, QString::fromUtf8(txt), x, y, 90);
    }
}

// Lays out the buyer block of the two Latvian forms, headed by the agent as the contact person.
// The second "Kontaktpersona" is the client's own, from SANEMPERSONA.
void TRekinsNoPasutijuma::latviski(rep::Band* p) {
    const bool rekins = m_veids == Veids::Rekins;
    PasutRekvizits(p, "lbKontaktCap", "Kontaktpersona", "DTAgents", 0, 0.5, 30, 100);
    PasutRekvizits(p, "lbAgentaTelCap", "Tel.", "DTAgentaTel", 132, 0.5, 10, 47);
    p->addShape(QStringLiteral("shpPircejs"), 0, 6, 190, 0.5, rep::ShapeKind::HLine);
    const std::tuple<const char*, const char*, const char*, double, double, double> r[] = {
        {"lbKlientsCap", "Pasūtītājs", "DTKlients", 0, 8, 159},
        {"lbAdreseCap", "Juridiskā adrese", "DTAdrese", 0, 12.5, 159},
        {"lbAdrese2Cap", "Piegādes adrese", "DTAdrese2", 0, 17, 159},
        {"lbTelefonsCap", "Tālrunis", "DTTelefons", 0, 21.5, 60},
        {"lbFakssCap", "Fakss", "DTFakss", 95, 21.5, 64},
        {"lbRegNrCap", rekins ? "Reģ.nr./pers.kod" : "Reģistrācijas Nr.", "DTRegNr", 0, 26, 60},
        {"lbPvnKodsCap", "PVN Nr.", "DTPvnKods", 95, 26, 64},
        {"lbBankaCap", "Banka", "DTBanka", 0, 30.5, 60},
        {"lbKontsCap", "Konta Nr.", "DTKonts", 95, 30.5, 64},
        {"lbSanemPersCap", "Kontaktpersona", "DTSanemPersona", 0, 39.5, 60},
        {"lbEpastsCap", "E-pasts", "DTEpasts", 95, 39.5, 64},
    };
    for (const auto& [cap, txt, nos, x, y, w] : r)
        PasutRekvizits(p, cap, txt, nos, x, y, 30, w);
    // The query selects MOBTELEFONS for this variant alone, so the label is made under the same
    // condition; in the contract the row stays blank.
    if (rekins) PasutRekvizits(p, "lbMobTelCap", "Mob.tel.", "DTMobTel", 0, 35, 30, 60);
}

// Lays out the buyer block of the English invoice. The nine client labels have the same names as
// in latviski(), so one list in the print handler serves both. The agent, the contact person and
// the e-mail are left out, and the payment terms stand here and not in the summary.
void TRekinsNoPasutijuma::angliski(rep::Band* p) {
    const std::tuple<const char*, const char*, const char*, double, double, double> r[] = {
        {"lbKlientsCap", "Buyer", "DTKlients", 0, 1, 159},
        {"lbAdreseCap", "Legal adress", "DTAdrese", 0, 5.5, 159},
        {"lbAdrese2Cap", "Shipping adress", "DTAdrese2", 0, 10, 159},
        {"lbTelefonsCap", "Phone", "DTTelefons", 0, 14.5, 60},
        {"lbFakssCap", "Fax", "DTFakss", 95, 14.5, 64},
        {"lbRegNrCap", "Reg No.", "DTRegNr", 0, 19, 60},
        {"lbPvnKodsCap", "VAT Nr.", "DTPvnKods", 95, 19, 64},
        {"lbBankaCap", "Bank", "DTBanka", 0, 23.5, 60},
        {"lbKontsCap", "Account", "DTKonts", 95, 23.5, 64},
    };
    for (const auto& [cap, txt, nos, x, y, w] : r)
        PasutRekvizits(p, cap, txt, nos, x, y, 30, w);
    p->addShape(QStringLiteral("shpTerms"), 0, 29, 190, 0.5, rep::ShapeKind::HLine);
    PasutRekvizits(p, "lbTermsCap", "Terms of payment Deferred payment", "DTApmLidz", 0, 31, 60, 60);
    p->addShape(QStringLiteral("shpDetails"), 0, 37, 190, 0.5, rep::ShapeKind::HLine);
    PasutRekvizits(p, "lbDetailsCap", "Payment details", "DTApmNoteikumi", 0, 39, 30, 159);
}

// Fills in the form before each print. The settings of the extra banks do not depend on the order
// and are read first; then the query is built and opened, and the heading, buyer and totals are
// taken from its rows. Captions are written again on each run, so nothing remains from an order
// printed before.
void TRekinsNoPasutijuma::QuickRep1BeforePrint() {
    SaktIzdruku();
    const bool en = m_veids == Veids::Invoice;
    for (const char* n : {"NosutBanka2", "NosutKonts2", "NosutBanka3", "NosutKonts3"}) {
        // Turns the label name into the settings column and keeps the digit at the end:
        // NosutBanka2 becomes ISIBANKNOS2 and NosutKonts3 becomes ISINORREKINS3.
        const QString kol = QString::fromLatin1(n)
                                .replace(QLatin1String("NosutBanka"), QLatin1String("ISIBANKNOS"))
                                .replace(QLatin1String("NosutKonts"), QLatin1String("ISINORREKINS"));
        el(n)->caption = Isi2(kol).toString();
    }
    // The bank's name decides alone, so an account number without a bank name is not printed.
    josla("bndBanka2")->enabled = !el("NosutBanka2")->caption.isEmpty();
    josla("bndBanka3")->enabled = !el("NosutBanka3")->caption.isEmpty();

    // The flags follow the labels: the mobile phone for Rekins, the series for Invoice, and
    // neither for the contract.
    QString sql = RekinsNoPasutijumaSql(m_veids == Veids::Rekins, en);
    ReportSQL.close();
    // Parameters are cleared before GRUPA is set, never after. Otherwise a group from an earlier
    // print would stay bound to a query that no longer has it, or the new one would be lost.
    ReportSQL.clearParams();
    // A ZovadeGrupa of 0 means no limit by product group; the other two variants ignore it.
    if (m_veids == Veids::Ligums && ZovadeGrupa != 0) {
        sql += QStringLiteral(" AND N_KLPREC.ISPRGRUPA = :GRUPA");
        ReportSQL.setParam(QStringLiteral("GRUPA"), ZovadeGrupa);
    }
    // lines in entry order, so the printed order is the same on every run
    AtvertRinduSql(sql, QStringLiteral(" ORDER BY O_PASPRC.ISN"));

    const QString numurs = rinda("NR_PAVADZ").toString();
    const QDate datums = rinda("DATUMS").toDateTime().date();
    switch (m_veids) {
    case Veids::Rekins:
        el("TitleTXT")->caption = QStringLiteral("Pasūtījums-Rēķins Nr.") + numurs;
        break;
    case Veids::Ligums:
        el("TitleTXT")->caption = QStringLiteral("Pasūtījums-Rēķins-Līgums Nr.") + numurs;
        break;
    case Veids::Invoice:
        // The series stands directly after "No." and a space parts it from the number: series AB
        // and number 15 give "INVOICE No.AB 15".
        el("TitleTXT")->caption =
            QStringLiteral("INVOICE No.") + rinda("PZ_SERIJA").toString() + QLatin1Char(' ') + numurs;
        break;
    }
    // With no rows there is no date to print, and the line is left empty.
    el("lbDatums")->caption = ReportSQL.isEmpty() ? QString()
                              : en                ? QStringLiteral("Date ") + core::dateText(datums)
                                                  : DatumsVardiem(datums);
    const std::pair<const char*, const char*> firma[] = {
        {"NosutNos", "ISIORGNOS"},   {"NosutAdrese", "ISIORGADR"},  {"NosutTirdzAdrese", "ISIORGTIRADR"},
        {"NosutTel", "ISIORGTEL"},   {"NosutFakss", "ISIORGFAKSS"}, {"NosutRegNr", "ISIREGNR"},
        {"NosutNodNr", "ISINOD_NR"}, {"NosutBanka", "ISIBANKNOS"},  {"NosutKonts", "ISINORREKINS"}};
    for (const auto& [nos, kol] : firma)
        el(nos)->caption = Isi(QString::fromLatin1(kol)).toString();

    // Label and field pairs that the variants share. Those added below have to match the labels
    // that latviski() or angliski() has made and the columns that the query returns.
    std::vector<std::pair<const char*, const char*>> pircejs = {
        {"DTKlients", "KLIENTS"},   {"DTAdrese", "ADRESE"}, {"DTAdrese2", "ADRESE2"},
        {"DTTelefons", "TELEFONS"}, {"DTFakss", "FAKSS"},   {"DTRegNr", "REGNR"},
        {"DTPvnKods", "PVNKODS"},   {"DTKonts", "KONTS"}};
    if (en) {
        pircejs.push_back({"DTApmNoteikumi", "APMNOTEIKUMI"});
    } else {
        pircejs.insert(pircejs.end(), {{"DTAgents", "AGENTS"},
                                       {"DTAgentaTel", "AGENTA_TEL"},
                                       {"DTSanemPersona", "SANEMPERSONA"},
                                       {"DTEpasts", "KLKOMENT"}});
        if (m_veids == Veids::Rekins) pircejs.push_back({"DTMobTel", "MOBTELEFONS"});
    }
    for (const auto& [nos, lauks] : pircejs)
        el(nos)->caption = rinda(lauks).toString();
    // The query returns the bank's key and not its name, so the name is looked up in N_BANKA, and
    // not at all when there are no rows.
    el("DTBanka")->caption = ReportSQL.isEmpty()
                                 ? QString()
                                 : GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"),
                                                   rinda("ISBANKA").toInt(), QStringLiteral("GNOS"));

    const db::Value kops = rinda("KOPSUMMA");
    if (en) {
        el("DTApmLidz")->caption = core::dateText(rinda("APM_LIDZ").toDateTime().date());
        // The order's discount is not among the selected totals, so it is added up from the lines.
        // The loop moves the current row, and first() returns to the start before the rows are
        // read again or printed.
        double atlaide = 0;
        for (int i = 0; i < ReportSQL.count(); ++i) {
            ReportSQL.setRow(i);
            atlaide += ReportSQL.field(QStringLiteral("ATL_SUMMA")).asDouble();
        }
        ReportSQL.first();
        const bool ir = !ReportSQL.isEmpty();
        // BEZPVNSUMMA already includes the discount, which is negative, so subtracting it gives
        // the sum before the discount: 54 - (-6) = 60. The form then shows 60.00 as the subtotal
        // and -6.00 as the discount.
        el("lbSubtotal")->caption =
            ir ? core::formatFloat(u"0.00", rinda("BEZPVNSUMMA").toDouble() - atlaide) : QString();
        el("lbDiscount")->caption = ir ? core::formatFloat(u"0.00", atlaide) : QString();
        el("lbVat")->caption = PasutSumma(rinda("PVNSUMMA"));
        el("lbTotal")->caption = PasutSumma(kops);
        el("lbTotalAmount")->caption =
            QStringLiteral("Total amount : ") + PasutSumma(kops) + QStringLiteral(" EUR :");
        // the English form prints the user as the seller's signatory
        el("lbSellerName")->caption =
            QStringLiteral("Name, Last Name ") + FormasLietotajs(*this).LietotajaPilnaisVards;
    } else {
        el("lbSumma")->caption = PasutSumma(rinda("BEZPVNSUMMA"));
        // The rate in the caption is the firm's DEF_PVN, while the amount beside it is the order's
        // stored PVNSUMMA.
        el("lbPvnCap")->caption =
            QStringLiteral("PVN ") + core::shortestText(FormasFirma(*this).DEF_PVN) + QStringLiteral(" %");
        el("lbPvn")->caption = PasutSumma(rinda("PVNSUMMA"));
        el("lbKopa")->caption = PasutSumma(kops);
        // Without a total no words are printed, where converting the null would put a number into
        // words. The sum is rounded as money first, so that stray digits of the double do not
        // reach the words.
        el("SumLatVal")->caption =
            kops.isNull() ? QString() : SumLat(core::roundMoney(kops.toDouble()), QString(), QString());
        el("BrivTekstsBeigas")->caption = rinda("KOMENTARS").toString();
    }
}
