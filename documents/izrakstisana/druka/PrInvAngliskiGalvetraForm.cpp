/*
 * Prints an English customer invoice in the waybill's currency. The constructor builds the
 * heading, title, table and summary, and binds them to the column aliases that RindasSql produces,
 * where stored amounts are divided by the rate expression. Texts that depend on the data come
 * later: onPrint handlers compute them as an element prints, and FormasDala sets the VAT caption
 * from the open row. An alias changed in the SQL must therefore be changed in the layout and in
 * the handlers as well.
 */
#include "documents/izrakstisana/druka/PrInvAngliskiGalvetraForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/core/NumberFormat.h"
#include "platform/report/Columns.h"
#include "platform/report/Format.h"

// Full payment is tested first, so a settled invoice shows no term: 100 paid of 100 gives "Already
// payd", while 40 of 100 goes on to the date. A zero total with nothing paid also counts as paid.
QString GalvetraTermins(double samaksats, double kopsumma, const QDate& termins) {
    if (samaksats >= kopsumma) return QStringLiteral("Already payd");
    // The comparison is strict, so 1 January 1900 itself counts as no term, as does an invalid
    // date.
    if (termins.isValid() && termins > QDate(1900, 1, 1))
        return QStringLiteral("Prompt : ") + rep::formatValue(termins, QString()) +
               QStringLiteral(" in bank");
    return QString();
}

TPrInvAngliskiGalvetra::TPrInvAngliskiGalvetra(db::Connection& db)
    : TPardevejaRekins(db, QStringLiteral("PrInvAngliskiGalvetra"), QStringLiteral("INVOICE (ANGLISKI)")) {
    // Selects the currency table as the source of the rate that RindasSql divides by, in place of
    // the base class's default.
    KurssNoTabulas = true;
    // this invoice leaves no report-run row in the operation log
    QuickRep1.beforePrint = [this] { QuickRep1BeforePrint(); };
    for (const char* f : {"DAUDZUMS", "CENA", "SUMMA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"PVNSUMMA", QStringLiteral("0.00"));
    ReportSQL.setDisplayFormat(u"PIECENOJ", QString());
    const QFont f9 = rep::defaultFont(9), f9b = rep::defaultFont(9, true);

    Galva(" INVOICE #", false);

    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 60);
    // The captions are matched by position, the sender's rows first and then the receiver's. The
    // returned y is where the next free row starts, so the prompt and the manager's row move along
    // if the block changes height.
    const double y = Puses(t, 0,
                           {"Sender :", "Dep. code:", "Domicile:", "Distrib. adress:", "Delivery :",
                            "Domicile:", "Recept. adress:"},
                           "ISIBANKNOS", "ISINORREKINS");
    // the caption itself gives way to the payment prompt
    rep::Element* termins =
        t->addLabel(QStringLiteral("QRLabel13"), 0, y, 190, 4.5, QStringLiteral("Prompt :"));
    termins->font = f9;
    termins->onPrint = [this](QString& s) {
        s = GalvetraTermins(rinda("APMAKS_SUM").toDouble(), rinda("KOPSUMMA").toDouble(),
                            rinda("APM_LIDZ").toDateTime().date());
    };
    // The query carries just the agent's key; the name is looked up when the element prints.
    Rinda(t, "Sales manager :", "shAgents", 0, y + 5, 190)->onPrint = [this](QString& s) {
        s = GetNotUseString(Savienojums(), QStringLiteral("N_AGENTS"), rinda("ISAGENTS").toInt(),
                            QStringLiteral("GNOS"));
    };

    const Qt::Alignment pa_labi = Qt::AlignRight;
    rep::Table tab = rep::addTable(
        QuickRep1,
        {
            {.caption = QStringLiteral("Barcode"), .field = QStringLiteral("ARTIKULS3"), .width = 24},
            {.caption = QStringLiteral("Intrastat code"), .field = QStringLiteral("KN_KODS"), .width = 22},
            {.caption = QStringLiteral("Description"),
             .field = QStringLiteral("PRECE"),
             .width = 58,
             .stretch = true},
            {.caption = QStringLiteral("Amount"),
             .field = QStringLiteral("DAUDZUMS"),
             .width = 20,
             .align = pa_labi},
            {.caption = QStringLiteral("Price"),
             .field = QStringLiteral("CENA"),
             .width = 20,
             .align = pa_labi},
            {.caption = QStringLiteral("Discount"),
             .field = QStringLiteral("PIECENOJ"),
             .width = 18,
             .align = pa_labi},
            {.caption = QStringLiteral("Sum"),
             .field = QStringLiteral("SUMMA"),
             .width = 22,
             .align = pa_labi},
        });

    rep::Band* s = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("SummaryBand1"), 72);
    // Registers a report sum over one column and shows it under the same name. The sums are built
    // from the printed lines, unlike PVNSUMMA, which is read from the waybill.
    auto summa = [&](const char* nos, const char* lauks, double y) {
        rep::Element* e = s->addSum(QString::fromLatin1(nos), 140, y, 32, 4.5,
                                    QuickRep1.addSum(QString::fromLatin1(nos), QString::fromLatin1(lauks)),
                                    QStringLiteral("#0.00"));
        e->font = f9b;
        e->align = Qt::AlignRight | Qt::AlignTop;
        return e;
    };
    auto paraksts = [&](const char* nos, const char* teksts, double y) {
        rep::Element* e = s->addLabel(QString::fromLatin1(nos), 70, y, 69, 4.5, QString::fromUtf8(teksts));
        e->font = f9b;
        return e;
    };
    paraksts("lbBezPvn", "Sum without WAT", 1);
    summa("QRExprBezAtl", "SUMMA_BEZ_ATL", 1);
    paraksts("lbAtlaide", "Discount", 6);
    // The discount works from the undiscounted sum registered just above under this name, the
    // stored net total and the other changes, so renaming QRExprBezAtl means changing it here too.
    Atlaide(s, "shAtlaideSum", 140, 6, 32, "QRExprBezAtl", "BEZPVNSUMMA", "CITAS_IZM", "0.00")->font = f9b;
    paraksts("lbArAtlaidi", "Sum with discount", 11);
    summa("QRExprSumma", "SUMMA", 11);
    // The caption may become the long exemption sentence set in FormasDala, which needs more than
    // one line in a width of 69.
    paraksts("VAT_CAPT", "VAT", 16)->stretch = true;
    rep::Element* pvn =
        s->addField(QStringLiteral("DTPvnSumma"), 140, 16, 32, 4.5, QStringLiteral("PVNSUMMA"));
    pvn->font = f9b;
    pvn->align = Qt::AlignRight | Qt::AlignTop;
    paraksts("lbMaksai", "Sum for paying", 21);
    summa("QRExprArPvn", "SUMMA_AR_PVN", 21);
    // The frame runs from 20.5 to 26 and so encloses the "Sum for paying" row, which takes 21 to
    // 25.5.
    s->addShape(QStringLiteral("shpMaksai"), 69, 20.5, 121, 5.5, rep::ShapeKind::Rect);
    // Puts the currency code beside the five amounts at 1, 6, 11, 16 and 21; a summary row added
    // or moved needs the same change here.
    for (int i = 0; i < 5; ++i)
        s->addField(QStringLiteral("shVal%1").arg(i), 174, 1 + 5 * i, 15, 4.5, QStringLiteral("ShPavVal"))
            ->font = f9b;
    s->addLabel(QStringLiteral("lbMaksaiValuta"), 0, 28, 50, 4.5,
                QStringLiteral("Sum for paying : Currency="))
        ->font = f9b;
    s->addField(QStringLiteral("DTMaksaiValuta"), 51, 28, 15, 4.5, QStringLiteral("ShPavVal"))->font = f9b;
    // The helper places sums at 140; this one is moved to 67, right after the currency code that
    // ends at 66.
    summa("QRExprMaksai", "SUMMA_AR_PVN", 28)->left = 67;
    rep::Element* eur = s->addLabel(QStringLiteral("shEurSumma"), 0, 33, 120, 4.5, QString());
    eur->font = f9;
    // The line stays blank for a waybill in euro or without a currency. Otherwise it prints
    // KOPSUMMALVL, the one total the query leaves undivided by the rate.
    eur->onPrint = [this](QString& t) {
        const QString v = rinda("PAVADZ_VAL").toString();
        t = v.isEmpty() || v == QLatin1String("EUR")
                ? QString()
                : QStringLiteral("Sum: Currency=EUR ") +
                      core::formatFloat(u"0.00", rinda("KOPSUMMALVL").toDouble());
    };
    Paraksti(s, 40, "Issuing/Processing by:", "Accepted by:", "/date of handing/");
}

// Reads the current row, so the rows must be open by then. A positive VAT amount prints the
// default rate, for example "VAT 21%" when DefPvn gives 21; zero prints the exemption text.
void TPrInvAngliskiGalvetra::FormasDala() {
    el("VAT_CAPT")->caption =
        rinda("PVNSUMMA").toDouble() > 0
            ? QStringLiteral("VAT ") + core::shortestText(DefPvn()) + QLatin1Char('%')
            : QStringLiteral("Article 138(1) of the EU VAT Directive(2006/112/EC) VAT 0%");
}

QString TPrInvAngliskiGalvetra::RindasSql() const {
    // This suffix turns a stored amount into the waybill's currency: with a rate of 1.25, 100
    // becomes 80. An amount column added without it would print in the stored currency.
    const QString d = QLatin1Char('/') + KurssSql(Kurss);
    // For a price of 100, one piece and PIECENOJ -10, before the rate, SUMMA_BEZ_ATL is 100, SUMMA
    // 90 and ATLAID_SUMMA 10: the factor -1 makes a discount positive. The brackets around the two
    // CITAS columns make the division apply to both. The bank's name comes from a subquery, so a
    // buyer without a bank row still keeps its lines.
    return LapasSql(
        RindasSakums("N_KLPREC.GNOS2") +
        QStringLiteral("O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/100)") + d +
        QStringLiteral(" CENA, O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100)*O_PRCOUT.DAUDZUMS") + d +
        QStringLiteral(" SUMMA, O_PRCOUT.CENA*(COALESCE(O_PRCOUT.PIECENOJ,0)/100*(-1))*O_PRCOUT.DAUDZUMS") +
        d + QStringLiteral(" ATLAID_SUMMA, O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS") + d +
        QStringLiteral(" SUMMA_BEZ_ATL, ") + CenaArPvn() + QStringLiteral("*O_PRCOUT.DAUDZUMS") + d +
        QStringLiteral(" SUMMA_AR_PVN, O_PAVOUT.PVNSUMMA") + d +
        QStringLiteral(" PVNSUMMA, O_PAVOUT.KOPSUMMA") + d +
        QStringLiteral(" KOPSUMMA, O_PAVOUT.BEZPVNSUMMA") + d +
        QStringLiteral(" BEZPVNSUMMA, (O_PAVOUT.CITAS_IZM + O_PAVOUT.CITAS2_IZM)") + d +
        QStringLiteral(
            " CITAS_IZM, O_PAVOUT.KOPSUMMA KOPSUMMALVL, O_PAVOUT.PAVADZ_VAL, O_PAVOUT.DAT_ATKR, "
            "N_KLPREC.ARTIKULS3, "
            "N_KLPREC.ARTIKULS6, N_KLPREC.KN_KODS, N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, "
            "N_KLIENT.PVNKODS, N_KLIENT.KONTS, O_PAVOUT.KOMENTARS, O_PAVOUT.KOMENTARSFREE, "
            "O_PAVOUT.ISKLIENTREKVIZ, "
            "(SELECT N_BANKA.GNOS FROM N_BANKA WHERE N_BANKA.ISN=N_KLIENT.ISBANKA) BANKASNOS, "
            "O_PRCOUT.PIECENOJ, "
            "O_PAVOUT.ISMASINA, O_PAVOUT.SOFERIS, O_PAVOUT.ISAGENTS, O_PAVOUT.APMAKS_SUM, O_PAVOUT.APM_LIDZ, "
            "O_PAVOUT.PZ_SERIJA, O_PAVOUT.ADRESEFREE"));
}
