/*
 * Prints an order that serves as invoice and contract in one. The constructor sets the query and
 * builds all bands without any row data; FormasDala then fills the captions that depend on the
 * waybill, the firm and the user, and switches optional bands and lines on or off. The two halves
 * meet through element and band names, looked up with el() and band(), so a name changed in the
 * layout must change in FormasDala too. Amounts come partly from bound fields and partly from
 * captions or a print handler.
 */
#include "documents/izrakstisana/druka/PrPasutRekLigumsForm.h"

#include "documents/izrakstisana/druka/SaimesJoslas.h"

#include "common/output/Sumlat.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"

TPrPasutRekLigumsForm::TPrPasutRekLigumsForm(db::Connection& db)
    : TRekinuSaime(db, QStringLiteral("PrPasutRekLigumsForm")) {
    // the register's entries hand the signature choice over under this name
    Sasaistit("Paraksts", &ArParakstu);
    // PIECENOJ is a percentage applied to the line amount. With CENA 10, DAUDZUMS 3 and PIECENOJ
    // -5, SUMMA is 30, ATL_SUMMA is -1.5 and AR_ATL_SUMMA is 28.5. COALESCE turns a missing
    // percentage into 0; without it both derived amounts would be null on such lines.
    ReportSQL.setSelectSql(SaimesSql(QStringLiteral(
        "O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.DAT_ATKR, N_KLPREC.GNOS PRECE, O_PRCOUT.ISPAVOUT, "
        "O_PRCOUT.CENA, O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS SUMMA, "
        "O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*COALESCE(O_PRCOUT.PIECENOJ,0)/100 ATL_SUMMA, "
        "O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100) AR_ATL_SUMMA, "
        "O_PRCOUT.DAUDZUMS, "
        "O_PRCOUT.NODOKLIS, O_PRCOUT.PIECENOJ, N_KLPREC.ARTIKULS, N_KLPREC.MERVIENIBA, N_KLIENT.GNOS "
        "KLIENTS, "
        "N_KLIENT.ADRESE, N_KLIENT.ADRESE2, N_KLIENT.TELEFONS, N_KLIENT.REGNR, N_KLIENT.PVNKODS, "
        "O_PAVOUT.KOPSUMMA, O_PAVOUT.PVNSUMMA, O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.APM_LIDZ, O_PAVOUT.KOMENTARS, "
        "N_KLIENT.ISBANKA, N_KLIENT.KONTS, N_AGENTS.GNOS AGENTS, O_PAVOUT.KOMENTARSFREE, "
        "O_PAVOUT.APMNOTEIKUMI, "
        "O_PAVOUT.SOFERIS, N_KLIENT.FAKSS, O_PAVOUT.ISAPMAKSVEIDS")));
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"SUMMA", QStringLiteral("#0.000"));
    for (const char* f : {"ATL_SUMMA", "AR_ATL_SUMMA", "KOPSUMMA", "PVNSUMMA", "BEZPVNSUMMA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    for (const char* f : {"DAT_ATKR", "APM_LIDZ"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("dd.mm.yyyy"));
    veidotJoslas();
}

// Builds the bands from top to bottom and runs once, from the constructor. Elements that have no
// field get their text later, so no row may be read here except inside a print handler.
void TPrPasutRekLigumsForm::veidotJoslas() {
    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* t = RekinaVirsraksts(QuickRep1, 44);
    // Element name, caption, x, y and width of each firm line. Captions hold Latvian letters and
    // are therefore read as UTF-8.
    const std::tuple<const char*, const char*, double, double, double> firma[] = {
        {"QRLabel28", "Izpildītājs", 0, 16, 159},     {"QRLabel29", "Juridiskā adrese", 0, 20.5, 159},
        {"QRLabel30", "Faktiskā adrese", 0, 25, 159}, {"QRLabel33", "Reģistrācijas Nr.", 0, 29.5, 60},
        {"QRLabel34", "PVN Nr.", 95, 29.5, 64},       {"QRLabel31", "Tālrunis", 0, 34, 60},
        {"QRLabel58", "Fakss", 95, 34, 64},           {"QRLabel60", "Banka", 0, 38.5, 60},
        {"QRLabel62", "Konta Nr.", 95, 38.5, 64},
    };
    for (const auto& [nos, cap, x, y, w] : firma)
        FirmasLauks(t, nos, QString::fromUtf8(cap), x, y, w);
    // The element exists only after the loop above has created it, so the font is set here.
    el("QRLabel28")->font = b9;

    // the firm's second and third bank, each only with its name
    rep::Band* b2 = t->addChild(QStringLiteral("bndBanka2"), 4.5);
    ParakstsUnLauks(b2, "lbBanka2Cap", QStringLiteral("Banka"), "NosutBanka2", 0, 0, 30, 60);
    ParakstsUnLauks(b2, "lbKonts2Cap", QStringLiteral("Konta Nr."), "NosutKonts2", 95, 0, 30, 64);
    // The bands form a chain: title, second bank, third bank, customer block. A child still prints
    // when its parent is switched off, so a missing bank closes up its 4.5 high row without taking
    // the following blocks along.
    rep::Band* b3 = b2->addChild(QStringLiteral("bndBanka3"), 4.5);
    ParakstsUnLauks(b3, "lbBanka3Cap", QStringLiteral("Banka"), "NosutBanka3", 0, 0, 30, 60);
    ParakstsUnLauks(b3, "lbKonts3Cap", QStringLiteral("Konta Nr."), "NosutKonts3", 95, 0, 30, 64);

    rep::Band* c4 = b3->addChild(QStringLiteral("ChildBand4"), 62);
    ParakstsUnLauks(c4, "lbKontaktCap", QStringLiteral("Kontaktpersona"), "QRLabel32", 0, 0.5, 30, 159);
    c4->addShape(QStringLiteral("QRShape1"), 0, 6, 190, 0.5, rep::ShapeKind::HLine);
    // Each entry gives the caption's name and text, then the value's name and query field, then x,
    // y and width. The field names must be in the constructor's select.
    LaukuRindas(c4, {
                        {"lbKlientsCap", "Pasūtītājs", "DTKlients", "KLIENTS", 0, 8, 159},
                        {"lbAdreseCap", "Juridiskā adrese", "DTAdrese", "ADRESE", 0, 12.5, 159},
                        {"lbAdrese2Cap", "Faktiskā adrese", "DTAdrese2", "ADRESE2", 0, 17, 159},
                        {"lbTelefonsCap", "Tālrunis", "DTTelefons", "TELEFONS", 0, 21.5, 60},
                        {"lbFakssCap", "Fakss", "DTFakss", "FAKSS", 95, 21.5, 64},
                        {"lbAgentsCap", "Kontaktpersona", "DTAgents", "AGENTS", 0, 26, 159},
                        {"lbRegNrCap", "Reģistrācijas Nr.", "DTRegNr", "REGNR", 0, 30.5, 60},
                        {"lbPvnKodsCap", "PVN Nr.", "DTPvnKods", "PVNKODS", 95, 30.5, 64},
                    });
    el("DTKlients")->font = b9;
    FirmasLauks(c4, "QRLabel49", QStringLiteral("Banka"), 0, 35, 60);
    LaukuRindas(c4, {
                        {"lbKontsCap", "Konta Nr.", "DTKonts", "KONTS", 95, 35, 64},
                        {"lbApmNoteikCap", "Apm.noteik.", "DTApmNoteikumi", "APMNOTEIKUMI", 0, 39.5, 159},
                        {"lbIzpildesCap", "Izpildes termiņš", "DTDatAtkr", "DAT_ATKR", 0, 46, 60},
                        {"lbSoferisCap", "Šoferis", "DTSoferis", "SOFERIS", 0, 50.5, 159},
                        {"lbApmTerminsCap", "Apmaksas termiņš", "DTApmLidz", "APM_LIDZ", 0, 55, 60},
                    });

    const Qt::Alignment r = Qt::AlignRight;
    // The table is kept in a member, so its parts stay reachable after the layout is built.
    Tabula =
        rep::addTable(QuickRep1,
                      {
                          {.caption = "Artikuls", .field = "ARTIKULS", .width = 20},
                          {.caption = "Nosaukums", .field = "PRECE", .width = 48, .stretch = true},
                          {.caption = "Mērv.", .field = "MERVIENIBA", .width = 12},
                          {.caption = "Daudzums", .field = "DAUDZUMS", .width = 17, .align = r},
                          {.caption = "Cena bez PVN bez atl.", .field = "CENA", .width = 20, .align = r},
                          {.caption = "Summa bez PVN bez atl.", .field = "SUMMA", .width = 22, .align = r},
                          {.caption = "Atlaide", .field = "ATL_SUMMA", .width = 20, .align = r},
                          {.caption = "Summa kopā", .field = "AR_ATL_SUMMA", .width = 24, .align = r},
                      },
                      {.headerHeight = 9});
    Tabula.detail->frame.bottom = true;

    rep::Band* s = QuickRep1.addBand(BandKind::Summary, QStringLiteral("SummaryBand1"), 42);
    s->frame.top = true;
    // The total lines are 4.5 apart, at 1, 5.5, 10, 14.5 and 19. Where the field is nullptr the
    // value is not bound to the query and has to be set as a caption.
    KopsummasRinda(s, "lbSummaCap", QStringLiteral("Summa :"), "DTBezPvn", "BEZPVNSUMMA", 1);
    // The caption is empty because it depends on the waybill's VAT; FormasDala writes it.
    KopsummasRinda(s, "QRLabel1", QString(), "QRDBText12", "PVNSUMMA", 5.5);
    KopsummasRinda(s, "shPVN9Label", QStringLiteral("PVN 9 %"), "shPVN9Value", nullptr, 10);
    KopsummasRinda(s, "lbKopaCap", QStringLiteral("Summa ar PVN :"), "DTKopa", "KOPSUMMA", 14.5);
    KopsummasRinda(s, "lbAr0PVNCap", QStringLiteral("tajā sk.aAr 0 % PVN"), "lbAr0PVNValue", nullptr, 19);
    // with a reduced-rate part the line shows the VAT of the other rates
    el("QRDBText12")->onPrint = [this](QString& v) {
        // PVN9Summa is read when the line prints, not when the handler is attached. With PVNSUMMA
        // 30.00 and PVN9Summa 9.00 the line shows 21.00; at zero the field's own text stays as it
        // is.
        if (PVN9Summa > 0) v = core::format(u"%10.2f", {rinda("PVNSUMMA").toDouble() - PVN9Summa});
    };
    SummaVardiemRinda(s, QStringLiteral("Summa ar vārdiem :"), 25);
    rep::Element* k =
        s->addField(QStringLiteral("DTKomentars"), 0, 31, 190, 4.5, QStringLiteral("KOMENTARS"));
    k->font = f9;
    // The comment is the lowest element of the summary, so a long text grows downwards without
    // running over the totals.
    k->stretch = true;

    // The signatures have a band of their own so that ArParakstu can switch them off as a whole.
    rep::Band* par = s->addChild(QStringLiteral("bndParaksts"), 20);
    const std::tuple<const char*, double, double, const char*> paraksti[] = {
        {"lbPasutitajs", 0, 2, "Pasūtītājs ____________________________"},
        {"lbParaksts1", 0, 7, "Paraksts _____________________________"},
        {"lbZv1", 30, 11.5, "(z.v.)"},
        {"QRLabel53", 100, 2, "Izpildītājs ____________________________"},
        {"lbParaksts2", 100, 7, "Paraksts _____________________________"},
        {"lbZv2", 130, 11.5, "(z.v.)"},
    };
    for (const auto& [nos, x, y, teksts] : paraksti)
        par->addLabel(QString::fromLatin1(nos), x, y, 90, 4.5, QString::fromUtf8(teksts))->font = f9;
    // the free text is the signature band's child, so it also prints when that band is hidden
    rep::Band* briv = par->addChild(QStringLiteral("ChildBand1"), 6);
    rep::Element* bt = briv->addLabel(QStringLiteral("BrivTekstsBeigas"), 0, 1, 190, 4.5, QString());
    bt->font = f9;
    bt->stretch = true;
}

// Fills everything that depends on the current waybill. Both outcomes of each choice are written,
// captions as well as enabled flags, so a second run does not keep the state of the first.
void TPrPasutRekLigumsForm::FormasDala() {
    el("QRLabel60")->caption = Isi(QStringLiteral("ISIBANKNOS")).toString();
    el("QRLabel62")->caption = Isi(QStringLiteral("ISINORREKINS")).toString();
    // The names of the second and third bank are kept in variables because they also decide
    // whether their bands print.
    const QString banka2 = Isi2(QStringLiteral("ISIBANKNOS2")).toString();
    const QString banka3 = Isi2(QStringLiteral("ISIBANKNOS3")).toString();
    el("NosutBanka2")->caption = banka2;
    el("NosutKonts2")->caption = Isi2(QStringLiteral("ISINORREKINS2")).toString();
    el("NosutBanka3")->caption = banka3;
    el("NosutKonts3")->caption = Isi2(QStringLiteral("ISINORREKINS3")).toString();
    // Only the bank name counts: an account number without a name is not printed, and a name
    // without an account prints with an empty account.
    QuickRep1.band(QStringLiteral("bndBanka2"))->enabled = !banka2.isEmpty();
    QuickRep1.band(QStringLiteral("bndBanka3"))->enabled = !banka3.isEmpty();
    QuickRep1.band(QStringLiteral("bndParaksts"))->enabled = ArParakstu;

    el("TitleTXT")->caption = QStringLiteral("Rēķins Nr.") + rinda("NR_PAVADZ").toString();
    // this form's contact person is the issuer
    el("QRLabel32")->caption = IzsniedzejaVards;
    el("BrivTekstsBeigas")->caption = rinda("KOMENTARSFREE").toString();
    SamazinataPvn(false);

    const double pvn = rinda("PVNSUMMA").toDouble();
    // A waybill without VAT prints "PVN 0%" whatever the default rate is. Otherwise the default
    // rate is shown in its shortest form, so a rate of 21 gives "PVN 21 %".
    el("QRLabel1")->caption =
        pvn != 0 ? QStringLiteral("PVN ") + core::shortestText(DefPvn()) + QStringLiteral(" %")
                 : QStringLiteral("PVN 0%");
    // With no user name the blank line for a handwritten name is put back in place.
    el("QRLabel53")->caption = LietotajaPilnaisVards.isEmpty()
                                   ? QStringLiteral("Izpildītājs ____________________________")
                                   : QStringLiteral("Izpildītājs : ") + LietotajaPilnaisVards;
    el("SumLatVal")->caption = SumLat(rinda("KOPSUMMA").toDouble(), QString(), QString());

    // Rounding comes before the comparison, so a remainder that rounds to zero hides the line
    // instead of printing 0.00. Caption and value are switched together.
    const double nulle = core::roundMoney(LikmjuPvn(Savienojums(), PavadzISN, {0}));
    el("lbAr0PVNCap")->enabled = nulle > 0;
    el("lbAr0PVNValue")->enabled = nulle > 0;
    el("lbAr0PVNValue")->caption = core::format(u"%10.2f", {nulle});
}
