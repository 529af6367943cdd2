/*
 * Prints an invoice with its totals side by side in EUR and in the waybill's currency, in variants
 * chosen by RekinaVeids. The constructor builds the layout once for all variants;
 * QuickRep1BeforePrint takes in the parameters and sets the quantity masks before the base class
 * starts the print. RindasSql then picks the article column by variant, and FormasDala fills the
 * VAT texts and hides the currency column when it is not needed. The element names in the totals
 * table are the link between the constructor and FormasDala.
 */
#include "documents/izrakstisana/druka/PrInvQuostelForm.h"

#include "common/output/Sumeng.h"
#include "common/output/Sumlat.h"
#include "platform/core/NumberFormat.h"
#include "platform/report/Columns.h"

// Returns the texts for the VAT remark line and the comment line beneath it. With VAT the remark
// is empty and the comment goes through unchanged. Without VAT the two lines normally carry the
// Latvian and the English legal reference, and the comment passed in is not printed.
std::pair<QString, QString> QuostelPiezimes(int veids, const QString& komentars, bool arPvn) {
    if (arPvn) return {QString(), komentars};
    QString pvn =
        QStringLiteral("PVN 0% likme piemērota saskaņā ar likuma par PVN 28. panta 1. punkta 1. un 2. daļu.");
    const QString en = QStringLiteral(
        "0% VAT rate is applied in accordance with the law on value added tax, paragraph 28(1)1,2.");
    // Variant 3 with a comment needs the second line for it, so both legal references share the
    // first.
    if (veids != 3 || komentars.isEmpty()) return {pvn, en};
    return {pvn + en, komentars};
}

TPrInvQuostel::TPrInvQuostel(db::Connection& db)
    : TPardevejaRekins(db, QStringLiteral("PrInvQuostel"), QStringLiteral("INVOICE")) {
    // Ties the "Variants" parameter to the field, which the masks, the notes and the SQL all read.
    Sasaistit("Variants", &RekinaVeids);
    for (const char* f : {"CENA", "CENA_D", "SUMMA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    for (const char* f : {"SUMMA_BEZ_ATL", "SUMMA_BEZ_ATL_LVL"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.000"));
    for (const char* f : {"PVNSUMMA", "KOPSUMMA", "BEZPVNSUMMA", "CITAS_IZM", "PVNSUMMA_LVL", "KOPSUMMA_LVL",
                          "BEZPVNSUMMA_LVL", "CITAS_IZM_LVL", "KOPSUMMALVL"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.00"));
    ReportSQL.setDisplayFormat(u"PIECENOJ", QString());
    ReportSQL.setDisplayFormat(u"VAL_KURSS", QString());
    const QFont f9 = rep::defaultFont(9), f9b = rep::defaultFont(9, true);

    Galva(" INVOICE ", true);

    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 64);
    // The captions are matched by position, four for the seller and three for the buyer. The rows
    // below are placed from the returned y, which keeps them clear of the block.
    double y = Puses(t, 0,
                     {"Seller :", "VAT Nr:", "Legal address :", "Loading adress:", "Buyer :",
                      "Legal address:", "Delivery adress:"},
                     "ISIBANKNOS2", "ISINORREKINS2");
    Rinda(t, "Payment due date:", "DTApmLidz", 0, y, 125, "APM_LIDZ");
    Rinda(t, "Description:", "DTIntraDarv", 126, y, 64, "INTRA_DARV");
    Rinda(t, "Payment form:", "DTNosaukums", 0, y + 5, 125, "NOSAUKUMS");
    Rinda(t, "Currency :", "DTValuta", 0, y + 10, 60, "ShPavVal");
    rep::Element* kurss = t->addLabel(QStringLiteral("QRLabel32"), 70, y + 10, 120, 4.5, QString());
    kurss->font = f9;
    // VAL_KURSS is the same SQL expression that divides the amounts, so the printed rate is the
    // one used in the calculation.
    kurss->onPrint = [this](QString& s) {
        s = QStringLiteral("LB in accordance with the course ") +
            core::shortestText(rinda("VAL_KURSS").toDouble());
    };

    const Qt::Alignment pa_labi = Qt::AlignRight;
    rep::Table tab = rep::addTable(
        QuickRep1,
        {
            {.caption = QStringLiteral("Barcode"), .field = QStringLiteral("ARTIKULS3"), .width = 24},
            {.caption = QStringLiteral("Name of the goods"),
             .field = QStringLiteral("PRECE"),
             .width = 48,
             .stretch = true},
            {.caption = QStringLiteral("Unit"), .field = QStringLiteral("MERVIENIBA"), .width = 12},
            {.caption = QStringLiteral("Amount"),
             .field = QStringLiteral("DAUDZUMS"),
             .width = 18,
             .align = pa_labi,
             .sum = QStringLiteral("QRExprDaudzums")},
            {.caption = QStringLiteral("Price without VAT"),
             .field = QStringLiteral("CENA"),
             .width = 20,
             .align = pa_labi},
            {.caption = QStringLiteral("Discount %"),
             .field = QStringLiteral("PIECENOJ"),
             .width = 16,
             .align = pa_labi},
            {.caption = QStringLiteral("Price without VAT with discount"),
             .field = QStringLiteral("CENA_D"),
             .width = 22,
             .align = pa_labi},
            {.caption = QStringLiteral("Sum without VAT with discount"),
             .field = QStringLiteral("SUMMA"),
             .width = 23,
             .align = pa_labi},
        },
        {.headerHeight = 10, .summaryHeight = 6}, {.captionHeight = 8});
    // Captions such as "Price without VAT with discount" do not fit their narrow columns on one
    // line. A column may come without a caption element, hence the test.
    for (const rep::Table::Parts& p : tab.columns)
        if (p.caption) p.caption->stretch = true;
    // Two trailing spaces push the right-aligned quantity away from the price column next to it.
    tab.value(QStringLiteral("DAUDZUMS"))->onPrint = [](QString& s) { s += QStringLiteral("  "); };
    // The amount under the last column is the waybill's stored net total, not a sum of the rows.
    // It spans 167 to 190, matching that column's width of 23.
    rep::Element* neto =
        tab.summary->addField(QStringLiteral("DTBezPvnSumma"), 167, 1, 23, 4, QStringLiteral("BEZPVNSUMMA"));
    neto->font = rep::defaultFont(8, true);
    neto->align = Qt::AlignRight | Qt::AlignTop;

    // the totals: EUR as stored, and the waybill's currency
    rep::Band* k = tab.summary->addChild(QStringLiteral("ChildBand1"), 28);
    // Undiscounted sums are not stored on the waybill, so they are accumulated from the lines, one
    // in EUR and one in the waybill's currency.
    rep::Sum* bezAtlEur =
        QuickRep1.addSum(QStringLiteral("SumBezAtlLvl"), QStringLiteral("SUMMA_BEZ_ATL_LVL"));
    rep::Sum* bezAtl = QuickRep1.addSum(QStringLiteral("SumBezAtl"), QStringLiteral("SUMMA_BEZ_ATL"));
    // A caption and the names of its two elements. In the last three rows the names serve as
    // dataset columns too, so they must match the aliases in RindasSql.
    struct KopsummasRinda {
        const char* paraksts;
        const char* eur;
        const char* valuta;
    };
    const KopsummasRinda rindas[] = {
        {"Sum without VAT", "SUM_WITHOUT_WAT_LVL", "SUM_WITHOUT_WAT"},
        {"Discount", "shAtlaideSum_lvl", "shAtlaideSum"},
        {"Sum with discount", "BEZPVNSUMMA_LVL", "BEZPVNSUMMA"},
        {"", "PVNSUMMA_LVL", "PVNSUMMA"},
        {"Sum with VAT", "KOPSUMMA_LVL", "KOPSUMMA"},
    };
    // Rows stand 5 apart, from 1 to 21. The row number chooses the kind of value: 0 an accumulated
    // sum, 1 a discount, 2 to 4 stored fields.
    for (int i = 0; i < 5; ++i) {
        const KopsummasRinda& r = rindas[i];
        const double ry = 1 + 5 * i;
        // The VAT row gets a fixed name, because FormasDala looks it up to write the rate into it.
        if (i == 3) {
            k->addLabel(QStringLiteral("VAT_CAPT"), 60, ry, 45, 4.5, QStringLiteral("VAT"))->font = f9b;
        } else {
            k->addLabel(QStringLiteral("lbKopa%1").arg(i), 60, ry, 45, 4.5, QString::fromLatin1(r.paraksts))
                ->font = f9b;
        }
        rep::Element *e = nullptr, *v = nullptr;
        if (i == 0) {
            e = k->addSum(QString::fromLatin1(r.eur), 106, ry, 28, 4.5, bezAtlEur, QStringLiteral("#0.000"));
            v = k->addSum(QString::fromLatin1(r.valuta), 148, ry, 28, 4.5, bezAtl, QStringLiteral("#0.000"));
        } else if (i == 1) {
            // The discount refers by name to the undiscounted sums that row 0 has just created,
            // with the net total and other changes of the same currency. Mixing _LVL names with
            // plain ones would combine two currencies.
            e = Atlaide(k, r.eur, 106, ry, 28, "SUM_WITHOUT_WAT_LVL", "BEZPVNSUMMA_LVL", "CITAS_IZM_LVL",
                        "0.000");
            v = Atlaide(k, r.valuta, 148, ry, 28, "SUM_WITHOUT_WAT", "BEZPVNSUMMA", "CITAS_IZM", "0.000");
        } else {
            e = k->addField(QString::fromLatin1(r.eur), 106, ry, 28, 4.5, QString::fromLatin1(r.eur));
            v = k->addField(QString::fromLatin1(r.valuta), 148, ry, 28, 4.5, QString::fromLatin1(r.valuta));
        }
        for (rep::Element* x : {e, v}) {
            x->font = f9b;
            x->align = Qt::AlignRight | Qt::AlignTop;
        }
        // The EUR mark fills the gap between the two amount columns, and the currency code follows
        // the second one at 177. The shVal names are numbered because FormasDala switches them by
        // index.
        k->addLabel(QStringLiteral("lbEur%1").arg(i), 135, ry, 10, 4.5, QStringLiteral("EUR"))->font = f9b;
        k->addField(QStringLiteral("shVal%1").arg(i), 177, ry, 13, 4.5, QStringLiteral("ShPavVal"))->font =
            f9b;
    }
    k->addShape(QStringLiteral("shpKopa"), 59, 21, 131, 5.5, rep::ShapeKind::Rect);

    rep::Band* b = k->addChild(QStringLiteral("ChildBand2"), 62);
    b->addLabel(QStringLiteral("lbVardiem"), 0, 1, 30, 4.5, QStringLiteral("Sum in words:"))->font = f9b;
    rep::Element* eng = b->addLabel(QStringLiteral("QRLabel54"), 31, 1, 159, 4.5, QString());
    // The words are made at print time from the total in the waybill's currency, once in English
    // and once in Latvian, so both follow the row being printed.
    eng->onPrint = [this](QString& s) {
        s = SumEng(rinda("KOPSUMMA").toDouble(), rinda("ShPavVal").toString(), QString());
    };
    rep::Element* lat = b->addLabel(QStringLiteral("QRLabel34"), 31, 6, 159, 4.5, QString());
    lat->onPrint = [this](QString& s) {
        s = SumLat(rinda("KOPSUMMA").toDouble(), rinda("ShPavVal").toString(), QString());
    };
    for (rep::Element* x : {eng, lat}) {
        x->font = f9;
        x->stretch = true;
    }
    Rinda(b, "Payment currency:", "DTMaksValuta", 0, 12, 60, "ShPavVal");
    for (const char* n : {"lbVATComent", "lbKomentars"}) {
        // The third letter tells the two names apart: 'V' in lbVATComent gives a top of 18, 'K' in
        // lbKomentars gives 23. Both labels stay empty until FormasDala fills them.
        rep::Element* e = b->addLabel(QString::fromLatin1(n), 0, n[2] == 'V' ? 18 : 23, 190, 4.5, QString());
        e->font = f9;
        e->stretch = true;
    }
    Paraksti(b, 30, "Issued:", "Accepted:", "/issuing date/");
}

void TPrInvQuostel::QuickRep1BeforePrint() {
    // The parameters come first, since RekinaVeids decides the masks here and the article column
    // in RindasSql. The base call comes last so that the print starts with the right masks.
    PienemtParametrus();
    const bool trisZimes = RekinaVeids == 3;
    ReportSQL.setDisplayFormat(u"DAUDZUMS", trisZimes ? QStringLiteral("#0.000") : QStringLiteral("#0"));
    // The column and its sum must show the same precision: a quantity of 2 prints as 2.000 in
    // variant 3 and as 2 otherwise. Setting both branches undoes what an earlier print of the same
    // form left behind.
    el("QRExprDaudzums")->mask = trisZimes ? QStringLiteral("0.000") : QStringLiteral("0");
    TPardevejaRekins::QuickRep1BeforePrint();
}

void TPrInvQuostel::FormasDala() {
    // One test on the stored VAT amount steers both the VAT caption and the legal notes, so the
    // two cannot contradict each other.
    const bool arPvn = rinda("PVNSUMMA").toDouble() > 0;
    el("VAT_CAPT")->caption = arPvn ? QStringLiteral("VAT ") + core::shortestText(DefPvn()) + QLatin1Char('%')
                                    : QStringLiteral("VAT 0%");
    // Variant 1 suppresses the waybill's comment by passing an empty one; with VAT charged, both
    // note lines are then blank.
    const auto [pvn, komentars] =
        QuostelPiezimes(RekinaVeids, RekinaVeids == 1 ? QString() : rinda("KOMENTARS").toString(), arPvn);
    el("lbVATComent")->caption = pvn;
    el("lbKomentars")->caption = komentars;
    // a waybill in euro prints the EUR column only
    const QString val = rinda("PAVADZ_VAL").toString();
    // An empty currency counts as euro. The flag is written for both outcomes, so a form printed
    // first for a euro waybill shows the column again for a foreign one.
    const bool valuta = !val.isEmpty() && val != QLatin1String("EUR");
    for (const char* n : {"SUM_WITHOUT_WAT", "shAtlaideSum", "BEZPVNSUMMA", "PVNSUMMA", "KOPSUMMA"})
        el(n)->enabled = valuta;
    for (int i = 0; i < 5; ++i)
        QuickRep1.element(QStringLiteral("shVal%1").arg(i))->enabled = valuta;
}

QString TPrInvQuostel::RindasSql() const {
    // Appended to an amount, this converts it to the waybill's currency; columns ending in _LVL,
    // and KOPSUMMALVL, leave it out and keep the stored value.
    const QString d = QLatin1Char('/') + QLatin1String(KursaDalitajs);
    const QString cena = QStringLiteral("O_PRCOUT.CENA");
    const QString ar = QStringLiteral("O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100)");
    // Both article columns go out under the alias ARTIKULS3, so the layout need not know the
    // variant. For a price of 10, PIECENOJ -10, 3 pieces and a divisor of 1.25, CENA is 8, CENA_D
    // 7.2, SUMMA 21.6, ATLAID_SUMMA 2.4, SUMMA_BEZ_ATL 24 and its _LVL twin 30. The brackets
    // around the two CITAS columns matter, because the division that follows must cover their sum.
    return LapasSql(
        QStringLiteral("O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, N_KLPREC.GNOS PRECE, ") +
            (RekinaVeids == 1 ? QStringLiteral("N_KLPREC.ARTIKULS3 ARTIKULS3, ")
                              : QStringLiteral("N_KLPREC.ARTIKULS ARTIKULS3, ")) +
            QStringLiteral("O_PRCOUT.ISPAVOUT, O_PRCOUT.DAUDZUMS, ") + cena + d + QStringLiteral(" CENA, ") +
            ar + d + QStringLiteral(" CENA_D, ") + ar + QStringLiteral("*O_PRCOUT.DAUDZUMS") + d +
            QStringLiteral(
                " SUMMA, O_PRCOUT.CENA*(COALESCE(O_PRCOUT.PIECENOJ,0)/100*(-1))*O_PRCOUT.DAUDZUMS") +
            d + QStringLiteral(" ATLAID_SUMMA, O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS") + d +
            QStringLiteral(
                " SUMMA_BEZ_ATL, O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS SUMMA_BEZ_ATL_LVL, O_PAVOUT.PVNSUMMA") +
            d + QStringLiteral(" PVNSUMMA, O_PAVOUT.KOPSUMMA") + d +
            QStringLiteral(" KOPSUMMA, O_PAVOUT.BEZPVNSUMMA") + d +
            QStringLiteral(" BEZPVNSUMMA, O_PAVOUT.PVNSUMMA PVNSUMMA_LVL, O_PAVOUT.KOPSUMMA KOPSUMMA_LVL, "
                           "O_PAVOUT.BEZPVNSUMMA "
                           "BEZPVNSUMMA_LVL, O_PAVOUT.KOPSUMMA KOPSUMMALVL, (O_PAVOUT.CITAS_IZM + "
                           "O_PAVOUT.CITAS2_IZM)") +
            d +
            QStringLiteral(
                " CITAS_IZM, O_PAVOUT.CITAS_IZM + O_PAVOUT.CITAS2_IZM CITAS_IZM_LVL, O_PAVOUT.PAVADZ_VAL, "
                "O_PAVOUT.DAT_ATKR, N_KLPREC.ARTIKULS6, N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, "
                "N_KLIENT.ADRESE2, "
                "N_KLIENT.PVNKODS, N_KLIENT.KONTS, O_PAVOUT.KOMENTARS, O_PAVOUT.KOMENTARSFREE, "
                "O_PAVOUT.ISKLIENTREKVIZ, N_BANKA.GNOS BANKASNOS, O_PRCOUT.PIECENOJ, O_PAVOUT.ISMASINA, "
                "O_PAVOUT.SOFERIS, O_PAVOUT.ISAGENTS, O_PAVOUT.APMAKS_SUM, O_PAVOUT.APM_LIDZ, "
                "O_PAVOUT.PZ_SERIJA, "
                "O_PAVOUT.ADRESEFREE, O_PAVOUT.INTRA_DARV, O_PAVOUT.PASUT_NR, O_APMKONTI.NOSAUKUMS, "
                "N_KLPREC.MERVIENIBA, ") +
            QLatin1String(KursaDalitajs) + QStringLiteral(" VAL_KURSS, O_PAVOUT.ISNODALA"),
        {},
        // a buyer without a bank row or a waybill without a payment kind still prints
        QStringLiteral(
            "LEFT JOIN N_BANKA ON N_BANKA.ISN = N_KLIENT.ISBANKA LEFT JOIN O_APMKONTI ON O_APMKONTI.ISN = "
            "O_PAVOUT.ISAPMAKSVEIDS"));
}
