/*
 * Prints a services invoice with a VAT rate per line and its amounts converted to the waybill's
 * currency. The constructor sets the query and two report-wide sums, then veidotJoslas lays out
 * the bands and hangs callbacks on the price, the line sum and the summary band. FormasDala fills
 * the captions that are known from the invoice row, while the totals wait for the summary band's
 * callback, because the sums are complete after the last line. The amounts pass through valuta,
 * which divides by Kurss, so the rate has to be set before printing starts.
 */
#include "documents/izrakstisana/druka/PrRekSandvorForm.h"

#include "common/output/Sumlat.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"

QString RekinaKontejumi(const QString& precDeb, const QString& precKred, const QString& pvnDeb,
                        const QString& pvnKred, bool raditPvn) {
    // Without both goods accounts nothing is printed, not even a filled pair of VAT accounts.
    if (precDeb.isEmpty() || precKred.isEmpty()) return QString();
    QString t = QStringLiteral("D ") + precDeb + QStringLiteral(" K ") + precKred;
    // The VAT part needs both of its accounts as well as the switch. With accounts 2310, 6110,
    // 2310 and 5721 the result is "D 2310 K 6110 / PVN D 2310 K 5721"; with raditPvn false it ends
    // after 6110.
    if (raditPvn && !pvnDeb.isEmpty() && !pvnKred.isEmpty())
        t += QStringLiteral(" / PVN D ") + pvnDeb + QStringLiteral(" K ") + pvnKred;
    return t;
}

TPrRekSandvor::TPrRekSandvor(db::Connection& db) : TRekinuSaime(db, QStringLiteral("PrRekSandvor")) {
    // Hands over the address of the member, so the flag can be set by name after construction. It
    // is therefore read at print time in FormasDala and not here.
    Sasaistit("ArPastaAdresi", &ArPastaAdresi);
    KurssNoTabulas = true;
    QuickRep1.lastPageFooter = true; // the postal address also under a one-page invoice
    // PIECENOJ is a percentage added to the price, so a discount is negative, and COALESCE keeps
    // an empty one from turning the whole product into null. With CENA 10, DAUDZUMS 3, PIECENOJ
    // -10 and NODOKLIS 21 a row holds CENA 9, SUMMA 30, ATL_SUMMA -3, AR_ATL_SUMMA 27 and
    // AR_PVN_SUMMA 32.67. The CENA read from the result is thus the price after discount, not the
    // stored one.
    ReportSQL.setSelectSql(SaimesSql(QStringLiteral(
        "O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.PZ_SERIJA, N_KLPREC.GNOS PRECE, O_PRCOUT.ISPAVOUT, "
        "O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100) CENA, O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS SUMMA, "
        "O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*COALESCE(O_PRCOUT.PIECENOJ,0)/100 ATL_SUMMA, "
        "O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100) AR_ATL_SUMMA, "
        "O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/"
        "100)*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/100) "
        "AR_PVN_SUMMA, "
        "O_PRCOUT.DAUDZUMS, O_PRCOUT.NODOKLIS, O_PRCOUT.PIECENOJ, O_PRCOUT.PRECKOMENT, N_KLPREC.ARTIKULS, "
        "N_KLPREC.MERVIENIBA, N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, N_KLIENT.PASTINDEKS, "
        "N_KLIENT.TELEFONS, N_KLIENT.REGNR, N_KLIENT.PVNKODS, N_KLIENT.ISBANKA, N_KLIENT.KONTS, "
        "N_KLIENT.FAKSS, "
        "O_PAVOUT.KOPSUMMA, O_PAVOUT.PVNSUMMA, O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.APM_LIDZ, O_PAVOUT.KOMENTARS, "
        "N_AGENTS.GNOS AGENTS, O_PAVOUT.KOMENTARSFREE, O_PAVOUT.APMNOTEIKUMI, O_PAVOUT.SOFERIS, "
        "O_PAVOUT.PAVADZ_VAL, O_PAVOUT.NERADITPVN, O_PAVOUT.PREC_DEB, O_PAVOUT.PREC_KRED, "
        "O_PAVOUT.PRPVN_DEB, "
        "O_PAVOUT.PRPVN_KRED, O_PAVOUT.ISNODALA, O_PAVOUT.ISAPMAKSVEIDS")));
    // Four decimals are kept here although three are printed: the table callbacks parse the
    // formatted text back into a number, so a shorter format would lose digits before the currency
    // conversion.
    for (const char* f : {"CENA", "AR_ATL_SUMMA", "KOPSUMMA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.0000"));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"PVNSUMMA", QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"BEZPVNSUMMA", QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"APM_LIDZ", QStringLiteral("dd.mm.yyyy"));
    // Neither sum is given a group, so both run over the whole invoice. They add up euro amounts;
    // the conversion happens once, on the total, in the summary callback.
    m_bezPvn = QuickRep1.addSum(QStringLiteral("shKopSumamValuta"), QStringLiteral("AR_ATL_SUMMA"));
    m_arPvn = QuickRep1.addSum(QStringLiteral("shKopSumamArPVNValuta"), QStringLiteral("AR_PVN_SUMMA"));
    veidotJoslas();
}

QString TPrRekSandvor::valuta(double eur, const char* formats) const {
    // Kurss is the euro value of one currency unit, so the amount is divided by it: 100 euro at
    // 1.25 print as "80.000" with "%10.3f". The format pads to ten characters and trimmed takes
    // the padding off again, leaving the alignment to the element.
    return core::format(QString::fromLatin1(formats), {eur / Kurss}).trimmed();
}

void TPrRekSandvor::veidotJoslas() {
    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* t = QuickRep1.addBand(BandKind::Title, QStringLiteral("QRBand1"), 112);
    rep::Element* virs = t->addLabel(QStringLiteral("TitleTXT"), 0, 0, 190, 8, QString());
    virs->font = rep::defaultFont(14, true);
    virs->align = Qt::AlignHCenter | Qt::AlignTop;
    // The number is put together while printing, since the layout is built before an invoice has
    // been opened.
    virs->onPrint = [this](QString& v) {
        v = QStringLiteral("Rēķins Nr.") + rinda("PZ_SERIJA").toString() + QLatin1Char(' ') +
            rinda("NR_PAVADZ").toString();
    };
    rep::Element* d = t->addLabel(QStringLiteral("QRDBText4"), 0, 9, 190, 5, QString());
    d->align = Qt::AlignHCenter | Qt::AlignTop;
    d->font = f9;
    // Returns the value element and not its caption, so that a call can go on to set the font of
    // the value.
    auto lauks = [&](const char* cap, const char* capText, const char* name, const char* field, double x,
                     double y, double w) {
        return ParakstsUnLauks(t, cap, QString::fromUtf8(capText), name, x, y, 30, w, field);
    };
    lauks("lbKlientsCap", "Pakalp.saņēmējs:", "DTKlients", "KLIENTS", 0, 16, 159)->font = b9;
    lauks("lbAdreseCap", "Juridiskā adrese", "DTAdrese", "ADRESE", 0, 20.5, 159);
    lauks("lbAdrese2Cap", "Faktiskā adrese", "DTAdrese2", "ADRESE2", 0, 25, 159);
    lauks("lbTelefonsCap", "Tālrunis", "DTTelefons", "TELEFONS", 0, 29.5, 60);
    lauks("lbFakssCap", "Fakss", "DTFakss", "FAKSS", 95, 29.5, 64);
    lauks("lbRegNrCap", "Reģistrācijas Nr.", "DTRegNr", "REGNR", 0, 34, 60);
    lauks("lbPvnKodsCap", "PVN Nr.", "DTPvnKods", "PVNKODS", 95, 34, 64);
    FirmasLauks(t, "QRLabel49", QStringLiteral("Banka"), 0, 38.5, 60);
    FirmasLauks(t, "QRLabel50", QStringLiteral("Kods"), 95, 38.5, 64);
    lauks("lbKontsCap", "Konta Nr.", "DTKonts", "KONTS", 0, 43, 159);
    t->addShape(QStringLiteral("QRShape1"), 0, 48.5, 190, 0.5, rep::ShapeKind::HLine);
    FirmasLauks(t, "QRLabel28", QStringLiteral("Pakalp.sniedzējs:"), 0, 50, 159);
    el("QRLabel28")->font = b9;
    FirmasLauks(t, "QRLabel29", QStringLiteral("Juridiskā adrese"), 0, 54.5, 159);
    FirmasLauks(t, "QRLabel30", QStringLiteral("Faktiskā adrese"), 0, 59, 159);
    FirmasLauks(t, "QRLabel31", QStringLiteral("Tālrunis"), 0, 63.5, 60);
    FirmasLauks(t, "QRLabel58", QStringLiteral("Fakss"), 95, 63.5, 64);
    lauks("lbKontaktpersonaCap", "Kontaktpersona", "DTAgents", "AGENTS", 0, 68, 159);
    FirmasLauks(t, "QRLabel33", QStringLiteral("Reģistrācijas Nr."), 0, 72.5, 60);
    FirmasLauks(t, "QRLabel34", QStringLiteral("PVN Nr."), 95, 72.5, 64);
    FirmasLauks(t, "QRLabel35", QStringLiteral("Banka"), 0, 77, 60);
    FirmasLauks(t, "QRLabel36", QStringLiteral("Kods"), 95, 77, 64);
    FirmasLauks(t, "QRLabel37", QStringLiteral("Konta Nr."), 0, 81.5, 159);
    t->addLabel(QStringLiteral("lbIzpildesCap"), 0, 88, 40, 4.5, QStringLiteral("Izpildes termiņš"))->font =
        f9;
    lauks("lbApmNoteikCap", "Apm.noteik.", "DTApmNoteikumi", "APMNOTEIKUMI", 0, 92.5, 159);
    // FormasDala overwrites this value with the waybill's free text, which may be long; hence the
    // stretch below.
    FirmasLauks(t, "BrivTekstsBeigas", QStringLiteral("Piegādes noteik."), 0, 97, 159);
    el("BrivTekstsBeigas")->stretch = true;
    lauks("lbApmTerminsCap", "Apmaksas termiņš", "DTApmLidz", "APM_LIDZ", 0, 101.5, 60);

    Tabula =
        rep::addTable(QuickRep1,
                      {
                          {.caption = "Nosaukums", .field = "PRECE", .width = 75, .stretch = true},
                          {.caption = "Mērvien.", .field = "MERVIENIBA", .width = 17},
                          {.caption = "Daudzums", .field = "DAUDZUMS", .width = 20, .align = Qt::AlignRight},
                          {.caption = "Cena bez PVN ar atl.",
                           .field = "CENA",
                           .width = 25,
                           .align = Qt::AlignRight,
                           .name = "QRDBText10"},
                          {.caption = "Summa kopā",
                           .field = "AR_ATL_SUMMA",
                           .width = 28,
                           .align = Qt::AlignRight,
                           .name = "QRDBText14"},
                          {.caption = "PVN %", .field = "NODOKLIS", .width = 20, .align = Qt::AlignRight},
                      },
                      {});
    Tabula.detail->frame.bottom = true;
    // v arrives as the text in the display format. It is parsed, converted and formatted anew, so
    // a CENA of 12.5 at a rate of 1.25 prints as 10.000.
    Tabula.value(QStringLiteral("QRDBText10"))->onPrint = [this](QString& v) {
        v = valuta(Skaitlis(v), "%10.3f");
    };
    Tabula.value(QStringLiteral("QRDBText14"))->onPrint = [this](QString& v) {
        v = valuta(Skaitlis(v), "%10.3f");
    };
    RindasPiezimes(Tabula.detail);

    rep::Band* s = QuickRep1.addBand(BandKind::Summary, QStringLiteral("SummaryBand1"), 44);
    s->frame.top = true;
    // Places one totals row: the caption ends at 160 mm and the value stands from 161 to 190 mm,
    // both right-aligned. The values are labels without a field, because the amounts are converted
    // before they are shown.
    auto kop = [&](const char* cap, const QString& capText, const char* name, double y, bool bold) {
        rep::Element* c = s->addLabel(QString::fromLatin1(cap), 80, y, 80, 4.5, capText);
        c->font = bold ? b9 : f9;
        c->align = Qt::AlignRight | Qt::AlignTop;
        rep::Element* v = s->addLabel(QString::fromLatin1(name), 161, y, 29, 4.5, QString());
        v->font = bold ? b9 : f9;
        v->align = Qt::AlignRight | Qt::AlignTop;
    };
    kop("lbSummaCap", QStringLiteral("Summa :"), "QRDBText11", 1, false);
    // Caption and amount are both set in FormasDala, which can also switch the row off.
    kop("lbPVN", QString(), "lbPVN_Summa", 5.5, false);
    kop("shPVN9Label", QStringLiteral("PVN 9 %"), "shPVN9Value", 10, false);
    kop("lbAr0PVNCap", QStringLiteral("tajā sk.aAr 0 % PVN"), "lbAr0PVNValue", 14.5, false);
    kop("lbKopaCap", QStringLiteral("Summa kopā :"), "QRDBText13", 19, true);
    s->addLabel(QStringLiteral("DTValuta"), 191, 19, 10, 4.5, QString())->font = b9;
    s->addLabel(QStringLiteral("QRDBText12"), 0, 19, 80, 4.5, QString())->font = f9;
    s->addLabel(QStringLiteral("lbVardiCap"), 0, 25, 35, 4.5, QStringLiteral("Summa ar vārdiem :"))->font =
        f9;
    rep::Element* sv = s->addLabel(QStringLiteral("SumLatVal"), 36, 25, 154, 4.5, QString());
    sv->font = b9;
    sv->stretch = true;
    rep::Element* k =
        s->addField(QStringLiteral("DTKomentars"), 0, 31, 190, 4.5, QStringLiteral("KOMENTARS"));
    k->font = f9;
    k->stretch = true;
    // Totals in the currency: the stored ones at the euro rate, else the lines' sums converted.
    s->beforePrint = [this] {
        const bool eiro = Kurss == 0 || Kurss == 1;
        // The stored total is rounded to cents before it is printed with three decimals, so its
        // third decimal is 0. In a foreign currency the lines' sum is converted: 100 at a rate of
        // 1.25 gives 80.000.
        el("QRDBText11")->caption =
            eiro ? valuta(Skaitlis(core::formatFloat(u"#0.00", rinda("BEZPVNSUMMA").toDouble())), "%10.3f")
                 : valuta(m_bezPvn->value(), "%10.3f");
        // kopa is still in euro in both branches; valuta converts it below. A sum of 121 with VAT
        // at a rate of 1.25 prints as 96.80.
        const double kopa =
            eiro ? Skaitlis(core::formatFloat(u"#0.0000", rinda("KOPSUMMA").toDouble())) : m_arPvn->value();
        el("QRDBText13")->caption = valuta(kopa, "%10.2f");
        // In a foreign currency the words are made from the amount as rounded for print, so 96.80
        // in figures cannot become another amount in words. The currency comes from the waybill.
        el("SumLatVal")->caption =
            SumLat(eiro ? rinda("KOPSUMMA").toDouble() : Skaitlis(valuta(m_arPvn->value(), "%10.2f")),
                   rinda("PAVADZ_VAL").toString(), QString());
        return true;
    };
    // The signature lines and the electronic statement are separate bands, so FormasDala can
    // switch one without leaving a gap inside the other.
    rep::Band* par = s->addChild(QStringLiteral("bndParaksts"), 16);
    par->addLabel(QStringLiteral("lbIzpilditajs"), 0, 2, 90, 4.5,
                  QStringLiteral("Izpildītājs ____________________________"))
        ->font = f9;
    par->addLabel(QStringLiteral("lbParaksts"), 100, 2, 90, 4.5,
                  QStringLiteral("Paraksts _____________________________"))
        ->font = f9;
    par->addLabel(QStringLiteral("lbZv"), 130, 7, 20, 4.5, QStringLiteral("(z.v.)"))->font =
        rep::defaultFont(8);
    rep::Band* elp = par->addChild(QStringLiteral("bndElParaksts"), 10);
    rep::Element* e = elp->addLabel(
        QStringLiteral("lbElektroniski"), 0, 1, 190, 4.5,
        QStringLiteral(
            "Rēķins sagatavots elektroniski un ir derīgs bez paraksta saskaņā ar grāmatvedības likuma "
            "11.panta 7.punkta 1.apakšpunktu."));
    e->font = f9;
    e->stretch = true;
    // Being a page footer, the address box has a fixed place on the page whatever the number of
    // lines. It takes the buyer's second address, ADRESE2, together with the postal code.
    rep::Band* adr = QuickRep1.addBand(BandKind::PageFooter, QStringLiteral("bndAdrese"), 22);
    adr->frame = {.top = true, .bottom = true, .left = true, .right = true};
    adr->addLabel(QStringLiteral("lbPastaCap"), 2, 1, 40, 4.5, QStringLiteral("Pasta adrese :"))->font = b9;
    adr->addField(QStringLiteral("DTPastaKlients"), 2, 6, 180, 4.5, QStringLiteral("KLIENTS"))->font = f9;
    adr->addField(QStringLiteral("DTPastIndekss"), 2, 11, 30, 4.5, QStringLiteral("PASTINDEKS"))->font = f9;
    adr->addField(QStringLiteral("DTPastaAdrese"), 33, 11, 150, 4.5, QStringLiteral("ADRESE2"))->font = f9;
}

void TPrRekSandvor::FormasDala() {
    el("BrivTekstsBeigas")->caption = rinda("KOMENTARSFREE").toString();
    SamazinataPvn(true);
    // One flag governs the VAT row and the VAT half of the postings line, so both disappear
    // together. The reduced-rate and 0 % rows do not depend on it here.
    const bool bezPvn = rinda("NERADITPVN").toString() == QLatin1String("T");
    el("lbPVN")->enabled = !bezPvn;
    el("lbPVN_Summa")->enabled = !bezPvn;
    // bndParaksts and bndElParaksts exclude each other and bndAdrese goes with the electronic one.
    // Setting both states on each run matters, as the flag may have changed since the form was
    // last printed.
    QuickRep1.band(QStringLiteral("bndParaksts"))->enabled = !ArPastaAdresi;
    QuickRep1.band(QStringLiteral("bndElParaksts"))->enabled = ArPastaAdresi;
    QuickRep1.band(QStringLiteral("bndAdrese"))->enabled = ArPastaAdresi;

    const double pvn = rinda("PVNSUMMA").toDouble();
    // The row covers what is left beside the reduced rate, so its caption names 0 % together with
    // the default rate, for example "PVN 0%,21% :".
    el("lbPVN")->caption =
        pvn != 0 ? QStringLiteral("PVN 0%,") + core::shortestText(DefPvn()) + QStringLiteral("% :")
                 : QStringLiteral("PVN 0%");
    // The part in PVN9Summa is taken off so that VAT shown at the reduced rate is not counted
    // twice: 30 in total with 9 at the reduced rate leaves 21.000 at a rate of 1.
    el("lbPVN_Summa")->caption = valuta(pvn - PVN9Summa, "%10.3f");
    el("QRDBText12")->caption =
        RekinaKontejumi(rinda("PREC_DEB").toString(), rinda("PREC_KRED").toString(),
                        rinda("PRPVN_DEB").toString(), rinda("PRPVN_KRED").toString(), !bezPvn);
    // The currency is named beside the grand total, since the figures themselves carry no currency
    // sign.
    el("DTValuta")->caption = rinda("PAVADZ_VAL").toString();

    // 0 % lines: the sum of their VAT, which is shown only above 0
    const double nulle = core::roundMoney(LikmjuPvn(Savienojums(), PavadzISN, {0}));
    el("lbAr0PVNCap")->enabled = nulle > 0;
    el("lbAr0PVNValue")->enabled = nulle > 0;
    el("lbAr0PVNValue")->caption = valuta(Skaitlis(core::format(u"%10.2f", {nulle})), "%10.3f");
}
