/*
 * Prints an invoice whose bank block, totals and footnote depend on the waybill and on the bound
 * options. The constructor lays out the bands and leaves the bank labels empty; FormasDala then
 * fills them from the department or the settings and collapses their band when it is not wanted.
 * The totals are lambdas evaluated while printing, since they need the current row and the
 * finished sums. Elements are found again by name, so a name used in the constructor must match
 * the one in FormasDala.
 */
#include "documents/izrakstisana/druka/PrInvoiceFendrikArRekvizitiemForm.h"

#include "common/data/Vaicajumi.h"

namespace {

// The two bank rows of the sender: the second and the third bank.
const char* const fendrikBankuLauki[2][3] = {{"NosutBanka2", "NosutKods2", "NosutKonts2"},
                                             {"NosutBanka3", "NosutKods3", "NosutKonts3"}};

} // namespace

// The options are bound by address and still hold their defaults here, so nothing in the
// constructor may decide by them. That is left to RindasKartiba and FormasDala.
TPrInvoiceFendrikArRekvizitiem::TPrInvoiceFendrikArRekvizitiem(db::Connection& db)
    : TFendrikForma(db, QStringLiteral("PrInvoiceFendrikArRekvizitiem")) {
    Sasaistit("Bankas", &BankuRekviziti);
    Sasaistit("NullesPiezime", &ArPasvitrojumu);
    Sasaistit("KartotPecGrupas", &KartotPecGrupas);
    Sasaistit("KartotPecPazimes", &KartotPecPazimes);
    // The option name and the field name differ: RindasKartiba is also the method that builds the
    // order, while the text handed over is kept in RezgaKartiba.
    Sasaistit("RindasKartiba", &RezgaKartiba);
    ReportSQL.setDisplayFormat(u"CITAS2_IZM", QStringLiteral("#0.00"));
    // The goods column below shows this calculated field instead of PRECE, so the field has to
    // keep the same name as the one passed to Kolonnas.
    ReportSQL.addCalcField(QStringLiteral("PreceunSertif"), db::FieldType::Text, 200);
    // Runs for the rows of the data set and composes the goods' text from the name and its
    // comment. The two settings count as switched on only when they hold exactly "T"; an empty or
    // other value means off.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        ds.field(QStringLiteral("PreceunSertif"))
            .setValue(FendrikPrece(ds.field(QStringLiteral("PRECE")).asString(),
                                   ds.field(QStringLiteral("PRECKOMENT")).asString(),
                                   Isi2(QStringLiteral("IZRKOMENT_GNOS")).toString() == QLatin1String("T"),
                                   Isi2(QStringLiteral("IZRKOMENTPIENOS")).toString() == QLatin1String("T")));
    };
    const QFont f9 = rep::defaultFont(9), f9b = rep::defaultFont(9, true);
    rep::Band* t = Virsraksts(37);
    Paris(t, "Order #:", "DTPasutNr", 120, 9, 28, 42, "PASUT_NR");
    t->addLabel(QStringLiteral("lbSender"), 0, 13, 25, 4.5, QStringLiteral("Sender :"))->font = f9b;
    FirmasTeksts(t, "shFirma", "ISIORGNOS", 26, 13, 164)->font = f9b;
    FirmasTeksts(t, "shFirmasAdrese", "ISIORGADR", 26, 17.5, 164)->font = f9;
    t->addLabel(QStringLiteral("lbVatNoFirmas"), 0, 22, 25, 4.5, QStringLiteral("VAT no :"))->font = f9;
    FirmasTeksts(t, "shFirmasPvn", "ISINOD_NR", 26, 22, 100)->font = f9;
    t->addLabel(QStringLiteral("lbBanka1"), 0, 26.5, 25, 4.5, QStringLiteral("Bank:"))->font = f9;
    FirmasTeksts(t, "NosutBanka1", "ISIBANKNOS", 26, 26.5, 73)->font = f9;
    t->addLabel(QStringLiteral("lbSwift1"), 100, 26.5, 15, 4.5, QStringLiteral("SWIFT:"))->font = f9;
    FirmasTeksts(t, "NosutKods1", "ISIBANKKODS", 116, 26.5, 74)->font = f9;
    t->addLabel(QStringLiteral("lbKonts1"), 0, 31, 25, 4.5, QStringLiteral("Account:"))->font = f9;
    FirmasTeksts(t, "NosutKonts1", "ISINORREKINS", 26, 31, 164)->font = f9;

    // The height given here is only the starting value; FormasDala sets it again to 34 pixels or
    // to 0.
    rep::Band* bankas = t->addChild(QStringLiteral("ChildBand1"), rep::pxToMm(34));
    // Row 0 lies at 0.2 mm and carries the second bank, row 1 at 4.7 mm and carries the third,
    // hence the i + 2 in the label names. The name table is ordered bank, code, account, but the
    // account is drawn before the code, so l[2] comes before l[1].
    for (int i = 0; i < 2; ++i) {
        const double y = 0.2 + 4.5 * i;
        const auto& l = fendrikBankuLauki[i];
        bankas->addLabel(QString::fromLatin1(l[0]), 0, y, 70, 4.5, QString())->font = f9;
        bankas->addLabel(QStringLiteral("lbKonts%1").arg(i + 2), 72, y, 12, 4.5, QStringLiteral("Konts"))
            ->font = f9;
        bankas->addLabel(QString::fromLatin1(l[2]), 85, y, 50, 4.5, QString())->font = f9;
        bankas->addLabel(QStringLiteral("lbKods%1").arg(i + 2), 137, y, 10, 4.5, QStringLiteral("Kods"))
            ->font = f9;
        bankas->addLabel(QString::fromLatin1(l[1]), 148, y, 42, 4.5, QString())->font = f9;
    }
    // The buyer's band hangs on the bank band, not on the title, so it follows the banks and moves
    // up when their band has no height.
    rep::Band* pircejs = bankas->addChild(QStringLiteral("ChildBand2"), 34);
    Pircejs(pircejs, 1, "PVNKODS");

    rep::Table tab = Kolonnas("PreceunSertif", QStringLiteral("#0.0000000"), QStringLiteral("0.000"));
    rep::Band* s = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("SummaryBand1"), 68);
    rep::Element* kom =
        s->addField(QStringLiteral("DTKomentars"), 0, 1, 58, 4.5, QStringLiteral("KOMENTARS"));
    kom->font = f9;
    kom->stretch = true;
    // These two sums have no element of their own; they collect the lines so that the lambdas
    // below can read them in the summary band.
    rep::Sum* summa = QuickRep1.addSum(QStringLiteral("SumSumma"), QStringLiteral("SUMMA"));
    rep::Sum* arPvn = QuickRep1.addSum(QStringLiteral("SumArPvn"), QStringLiteral("SUMMAARPVN"));
    // at a rate of 1 the waybill's stored totals, else the lines' sums in the currency
    auto kopa = [this, arPvn] {
        // Other costs are not a line of the waybill, so they are added to the lines' sum: lines of
        // 110.00 and costs of 5.00 give 115.00. KOPSUMMA is printed as stored, with nothing added.
        // A missing rate reads as 0 and takes the second branch.
        return rinda("VAL_KURSS").toDouble() == 1 ? rinda("KOPSUMMA").toDouble()
                                                  : arPvn->value() + rinda("CITAS2_IZM").toDouble();
    };
    // The summary figures borrow left edge and width from the table's value cells, which keeps
    // them under their columns if the widths change.
    const rep::Element* daudz = tab.value(QStringLiteral("DAUDZUMS"));
    const rep::Element* rinduKopa = tab.value(QStringLiteral("SUMMA"));
    auto skaitlis = [&](const char* nos, double x, double y, double w, std::function<QVariant()> f) {
        rep::Element* e =
            s->addExpression(QString::fromLatin1(nos), x, y, w, 4.5, std::move(f), QStringLiteral("#0.00"));
        e->font = f9b;
        e->align = Qt::AlignRight | Qt::AlignTop;
    };
    auto paraksts = [&](const char* nos, const QString& t, double y) {
        s->addLabel(QString::fromLatin1(nos), 60, y, 40, 4.5, t)->font = f9b;
    };
    paraksts("lbSubtotal", QStringLiteral("Subtotal:"), 1);
    s->addSum(QStringLiteral("QRExprDaudzums"), daudz->left, 1, daudz->width, 4.5,
              QuickRep1.addSum(QStringLiteral("QRExprDaudzums"), QStringLiteral("DAUDZUMS")),
              QStringLiteral("#0.00"))
        ->font = f9b;
    // Other costs have a row of their own below, so they are taken out of the stored sum without
    // VAT: 105.00 stored with costs of 5.00 prints 100.00. The sum of the lines does not contain
    // them and is printed unchanged.
    skaitlis("QRExprStarpsumma", rinduKopa->left, 1, rinduKopa->width, [this, summa] {
        return rinda("VAL_KURSS").toDouble() == 1
                   ? rinda("BEZPVNSUMMA").toDouble() - rinda("CITAS2_IZM").toDouble()
                   : summa->value();
    });
    paraksts("lbVat", QStringLiteral("VAT*"), 6);
    // Unlike the subtotal and the total, the VAT is summed from the lines at every rate.
    rep::Element* pvn = s->addSum(QStringLiteral("QRExprPvn"), rinduKopa->left, 6, rinduKopa->width, 4.5,
                                  QuickRep1.addSum(QStringLiteral("QRExprPvn"), QStringLiteral("PVNSUMMA")),
                                  QStringLiteral("#0.00"));
    pvn->font = f9b;
    pvn->align = Qt::AlignRight | Qt::AlignTop;
    rep::Element* citas = s->addLabel(QStringLiteral("shCitasIzm"), 60, 11, 40, 4.5, QString());
    citas->font = f9b;
    // The caption of the other costs is free text from the settings, read when the label prints.
    citas->onPrint = [this](QString& t) { t = Isi(QStringLiteral("ISIIZRCITI1TEXT")).toString(); };
    rep::Element* c = s->addField(QStringLiteral("DTCitas2Izm"), rinduKopa->left, 11, rinduKopa->width, 4.5,
                                  QStringLiteral("CITAS2_IZM"));
    c->font = f9b;
    c->align = Qt::AlignRight | Qt::AlignTop;
    paraksts("lbTotal", QStringLiteral("TOTAL :"), 16);
    rep::Element* v1 = s->addLabel(QStringLiteral("QRDBText21"), 101, 16, 20, 4.5, QString());
    skaitlis("QRExprKopa", rinduKopa->left, 16, rinduKopa->width, kopa);
    paraksts("lbTotalAmount", QStringLiteral("TOTAL AMOUNT"), 22);
    // The same lambda feeds both TOTAL and TOTAL AMOUNT, so the two figures cannot differ.
    skaitlis("QRExprKopaSumma", 120, 22, 40, kopa);
    rep::Element* v2 = s->addLabel(QStringLiteral("QRDBText22"), 162, 22, 28, 4.5, QString());
    for (rep::Element* v : {v1, v2}) {
        v->font = f9b;
        v->onPrint = [this](QString& t) { t = Valuta(); };
    }
    Noteikumi(s, 29);
}

QString TPrInvoiceFendrikArRekvizitiem::RindasKartiba() const {
    return IzrRinduKartiba(KartotPecPazimes, KartotPecGrupas, RezgaKartiba);
}

// Each call reads the waybill's current row and overwrites the captions. With BANK_NR 2 or 3 both
// bank rows come from the N_DEPART record ISNODALA, otherwise both come from the settings: BANK_NR
// 2 puts BANKNOS2 in the first row, BANK_NR 0 puts ISIBANKNOS2 there. The number selects the
// source, not a single bank.
void TPrInvoiceFendrikArRekvizitiem::FormasDala() {
    const int bankNr = rinda("BANK_NR").toInt();
    const bool nodala = bankNr == 2 || bankNr == 3;
    // Both tables must keep the index order of fendrikBankuLauki, row by bank and column by bank,
    // code, account, because the loop uses the same i and j for all three.
    const char* const iestatijumi[2][3] = {{"ISIBANKNOS2", "ISIBANKKODS2", "ISINORREKINS2"},
                                           {"ISIBANKNOS3", "ISIBANKKODS3", "ISINORREKINS3"}};
    const char* const nodalas[2][3] = {{"BANKNOS2", "BANKKODS2", "BANKKONTS2"},
                                       {"BANKNOS3", "BANKKODS3", "BANKKONTS3"}};
    bool irBanka = false;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            const QString v =
                nodala ? GetNotUseString(Savienojums(), QStringLiteral("N_DEPART"), rinda("ISNODALA").toInt(),
                                         QString::fromLatin1(nodalas[i][j]))
                       : Isi(QString::fromLatin1(iestatijumi[i][j])).toString();
            el(fendrikBankuLauki[i][j])->caption = v;
            // Only the bank's name (j == 0) counts as having a bank; a code or an account alone
            // does not open the band.
            if (j == 0 && !v.isEmpty()) irBanka = true;
        }
    // The height is assigned in both cases, so a band closed by an earlier call opens again. Any
    // BankuRekviziti other than 1 closes it even if banks were found.
    QuickRep1.band(QStringLiteral("ChildBand1"))->height =
        irBanka && BankuRekviziti == 1 ? rep::pxToMm(34) : 0;
    el("shVatComent")->caption =
        ArPasvitrojumu
            ? QStringLiteral("* VAT rate 0% is applied in accordance to the law 'Concerning Value Added Tax' "
                             "Paragraph______________________")
            : QStringLiteral("*VAT rate 0% is applied in accordance to the law Article 138 (1) of the EU VAT "
                             "Directive (2006/112/EC)");
}
