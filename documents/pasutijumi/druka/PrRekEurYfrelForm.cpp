/*
 * Prints an order invoice with amounts in both the currency of its lines and euro. The constructor
 * builds the fixed layout once and gives the elements names; QuickRep1BeforePrint later finds them
 * by those names and fills them. Printing first picks one currency and rate from the order's first
 * line, since the main statement divides by that rate. It then opens the rows, adds up the line
 * amounts and combines them with totals stored on the order. Valuta and Kurss carry the choice
 * from the query through to the captions, the amount in words and the printed rate.
 */
#include "documents/pasutijumi/druka/PrRekEurYfrelForm.h"

#include "common/data/Vaicajumi.h"
#include "common/output/DrukasSesija.h"
#include "common/output/Sumlat.h"
#include "common/stock/Cenas.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"

#include <QImage>

namespace {

// The rate enters the statement as a bound value.
const QString kYfrelSql = QStringLiteral(
    "SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, N_KLPREC.GNOS PRECE, O_PASPRC.ISN, O_PASPRC.ISPASPAV, "
    "O_PASPRC.CENA, O_PASPRC.CENA*(1+COALESCE(O_PASPRC.NODOKLIS,0)/100) CENAARPVN, "
    "O_PASPRC.CENA*(1+COALESCE(O_PASPRC.NODOKLIS,0)/100)/CAST(:KURSS AS DOUBLE PRECISION) CENA_VAL, "
    "O_PASPRC.DAUDZUMS, "
    "O_PASPAV.KOPSUMMA, O_PASPAV.PVNSUMMA, O_PASPAV.BEZPVNSUMMA, "
    "O_PASPRC.CENA*O_PASPRC.DAUDZUMS/CAST(:KURSS AS DOUBLE PRECISION) SUMMA_VAL, "
    "O_PASPRC.CENA*O_PASPRC.DAUDZUMS*COALESCE(O_PASPRC.ATLAIDE,0)/100.00/CAST(:KURSS AS DOUBLE PRECISION) "
    "ATLAIDE_VAL, "
    "O_PASPAV.BEZPVNSUMMA/CAST(:KURSS AS DOUBLE PRECISION) BEZPVNSUMMAVAL, "
    "O_PASPAV.PVNSUMMA/CAST(:KURSS AS DOUBLE PRECISION) PVNSUMMAVAL, "
    "O_PASPAV.KOPSUMMA/CAST(:KURSS AS DOUBLE PRECISION) KOPSUMMAVAL, O_PASPRC.NODOKLIS, O_PASPRC.ATLAIDE, "
    "N_KLPREC.ARTIKULS, N_DEPART.GNOS NODALA, N_KLPREC.ARTIKULS2, N_KLPREC.INOS, N_KLPREC.MERVIENIBA, "
    "N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, N_KLIENT.REGNR, N_KLIENT.PVNKODS, "
    "N_KLIENT.ISBANKA, N_KLIENT.KONTS, O_PASPAV.PIEGADPIRCEJS, O_PASPAV.KOMENTARS, O_PASPAV.APM_LIDZ, "
    "O_PASPAV.ISNODALA, O_PASPAV.APMNOTTERMINI, O_PASPRC.VALUTA FROM O_PASPAV, O_PASPRC, N_KLPREC, N_DEPART, "
    "N_KLIENT WHERE O_PASPAV.ISN = O_PASPRC.ISPASPAV AND O_PASPRC.ISPRECE = N_KLPREC.ISN AND "
    "O_PASPAV.ISNODALA = N_DEPART.ISN AND O_PASPAV.ISKLIENT = N_KLIENT.ISN AND O_PASPAV.ISN = :ISN");

} // namespace

// Names given to elements here are the contract with QuickRep1BeforePrint, so renaming one means
// changing both methods.
TPrRekEurYfrel::TPrRekEurYfrel(db::Connection& db)
    : TPasutRekinaRamis(db, QStringLiteral("PrRekEurYfrel"), QStringLiteral("Rēķins valūtā un LVL")) {
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("#0.0000"));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    // Currency amounts keep three decimals and the currency grand total two. BezPVN, SumAtlaide,
    // ShSumma and ShCena are not columns of the statement, so they have to come from calculated
    // fields.
    for (const char* f : {"CENA_VAL", "SUMMA_VAL", "ATLAIDE_VAL", "BEZPVNSUMMAVAL", "PVNSUMMAVAL"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.000"));
    ReportSQL.setDisplayFormat(u"KOPSUMMAVAL", QStringLiteral("0.00"));
    for (const char* f : {"KOPSUMMA", "PVNSUMMA", "BEZPVNSUMMA", "ATLAIDE", "BezPVN"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    for (const char* f : {"SumAtlaide", "ShSumma"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    PasutCenuLauki(ReportSQL);

    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    // the department's blocks without bank codes; the firm's logo at the top right
    rep::Band* t = virsrakstaJosla(94, false);
    // The title is narrowed to leave the right side free for the logo, which spans 150 to 190.
    el("TitleTXT")->width = 126;
    t->addImage(QStringLiteral("QRDBImage2"), 150, 0, 40, 12);
    // the extra banks of the department sit after the blocks
    rep::Band* b2 = t->addChild(QStringLiteral("bndBanka2"), 4.5);
    // Each extra bank has a band of its own so that printing can switch it off separately when the
    // department has no such bank.
    PasutRekvizits(b2, "lbBanka2Cap", "Banka :", "NosutBanka2", 0, 0, 48, 60);
    PasutRekvizits(b2, "lbKonts2Cap", "Konts", "NosutKonts2", 110, 0, 15, 64);
    rep::Band* b3 = b2->addChild(QStringLiteral("bndBanka3"), 4.5);
    PasutRekvizits(b3, "lbBanka3Cap", "Banka :", "NosutBanka3", 0, 0, 48, 60);
    PasutRekvizits(b3, "lbKonts3Cap", "Konts", "NosutKonts3", 110, 0, 15, 64);
    el("QRDBText10")->enabled = false; // the due date prints in the caption's line
    // The caption's element later receives both the wording and the date, hence the wider box.
    el("lbApmLidzCap")->width = 100;

    const Qt::Alignment r = Qt::AlignRight;
    // The call builds the line table and returns the totals band that the rest of the constructor
    // extends. The two columns with a captionName get their headings again at print time through
    // that name. Only the product name may stretch, so a long name grows downwards and the other
    // columns keep their places.
    rep::Band* c = tabulaUnKopsummas({
        {.caption = "Artikuls", .field = "ARTIKULS", .width = 18},
        {.caption = "Zovade nosaukums",
         .field = "PRECE",
         .width = 40,
         .name = "DTNosaukums",
         .stretch = true},
        {.caption = "Mērv.", .field = "MERVIENIBA", .width = 10},
        {.caption = "Daudz.", .field = "DAUDZUMS", .width = 15, .align = r},
        {.caption = "Atlaide %", .field = "ATLAIDE", .width = 15, .align = r},
        {.caption = "Cena bez PVN bez atl.",
         .field = "ShCena",
         .width = 20,
         .align = r,
         .captionName = "HDPardCenaBezPVN"},
        {.caption = "Cena EUR", .field = "CENA_VAL", .width = 17, .align = r},
        {.caption = "Summa bez PVN bez atlaides",
         .field = "ShSumma",
         .width = 24,
         .align = r,
         .captionName = "HDSumBezPVN"},
        {.caption = "Summa bez PVN EUR", .field = "SUMMA_VAL", .width = 23, .align = r},
    });
    // two columns of totals: the lines' currency on the left, euro on the right
    for (const char* n :
         {"lbBezPvnCap", "shBezPvn", "shPVNKopaLabel", "shPvnKopa", "shPVN5Label", "shPVN5Value",
          "shPVN18Label", "shPVN18Value", "shpKopa", "lbKopaCap", "shKopsumma", "lbSumLatCap", "QRDBText5"})
        el(n)->enabled = false;
    // The lowest label in this band starts at 36 and is 4.5 high, ending at 40.5, so the height
    // must stay above that if rows are moved.
    c->height = 46;
    // Each entry holds a row index, the left caption and value name, then the right caption and
    // value name. The value names are what the print method looks up. Row 3 has no captions
    // because the VAT rate is known only when printing.
    const std::tuple<int, const char*, const char*, const char*, const char*> rindas[] = {
        {0, "Summa bez PVN", "QRExpr3", "Preču summa bez PVN", "QRExpr2"},
        {1, "Atlaide", "QRExpr4", "Atlaide", "QRExpr1"},
        {2, "Kopā ar atlaidi", "lbBezPvnVal", "Kopā ar atlaidi", "lbBezPvnEur"},
        {3, "", "lbPvnVal", "", "lbPvnEur"},
        {4, "Kopējā summa", "lbKopaVal", "Kopējā summa", "lbKopaEur"},
    };
    for (const auto& [i, kreisais, kv, labais, lv] : rindas) {
        // Rows are 4.5 apart, and the last is pushed down by 1 to make room for the rule at 19.5:
        // row 3 starts at 14.5 and ends at 19, and row 4 starts at 1 + 18 + 1 = 20.
        const double y = 1 + i * 4.5 + (i == 4 ? 1 : 0);
        const QFont f = i == 4 ? b9 : f9;
        const QString n = QString::number(i + 1);
        c->addLabel(QStringLiteral("lbValCap") + n, 0, y, 34, 4.5, QString::fromUtf8(kreisais))->font = f;
        // The currency code has its own element, lbValKods1 to lbValKods5, so that printing can
        // fill all five with one loop.
        c->addLabel(QStringLiteral("lbValKods") + n, 35, y, 10, 4.5, QString())->font = f;
        rep::Element* a = c->addLabel(QString::fromLatin1(kv), 46, y, 30, 4.5, QString());
        a->font = f;
        a->align = Qt::AlignRight | Qt::AlignTop;
        c->addLabel(QStringLiteral("lbEurCap") + n, 110, y, 45, 4.5, QString::fromUtf8(labais))->font = f;
        rep::Element* b = c->addLabel(QString::fromLatin1(lv), 156, y, 34, 4.5, QString());
        b->font = f;
        b->align = Qt::AlignRight | Qt::AlignTop;
    }
    // Index 3 produced the names ending in 4. They are renamed after the loop so that the print
    // method can address the VAT captions by these names; doing it earlier would find no element.
    el("lbValCap4")->name = QStringLiteral("shPVNKopaLabelLS");
    el("lbEurCap4")->name = QStringLiteral("shPVNKopaLabelValuta");
    c->addShape(QStringLiteral("shpKopa2"), 0, 19.5, 190, 0.5, rep::ShapeKind::HLine);
    c->addLabel(QStringLiteral("lbSumLatCap2"), 0, 25, 33, 4.5, QStringLiteral("Summa apmaksai :"))->font =
        f9;
    rep::Element* w1 = c->addLabel(QStringLiteral("QRDBText5v"), 34, 25, 156, 4.5, QString());
    w1->font = b9;
    w1->font.setItalic(true);
    c->addLabel(QStringLiteral("QRDBText19"), 0, 30.5, 10, 4.5, QString())->font = f9;
    rep::Element* w2 = c->addLabel(QStringLiteral("QRDBText20"), 11, 30.5, 179, 4.5, QString());
    w2->font = b9;
    // Amounts in words vary in length, so this line may grow; the euro wording above it is not set
    // to stretch here.
    w2->stretch = true;
    c->addLabel(QStringLiteral("ValutasKurssTXT"), 0, 36, 100, 4.5, QString())->font = f9;

    rep::Band* p = c->addChild(QStringLiteral("childParaksti"), 16);
    p->addLabel(QStringLiteral("shVaditajs"), 0, 1, 150, 4.5, QString())->font = b9;
    p->addLabel(QStringLiteral("lbDatums"), 0, 5.5, 150, 4.5,
                QStringLiteral("Datums :________________________________"))
        ->font = b9;
    p->addLabel(QStringLiteral("lbParaksts"), 0, 10, 150, 4.5,
                QStringLiteral("Paraksts :________________________________"))
        ->font = b9;
}

// The order of steps matters: rate, main query, header captions, line sums, then totals. Captions
// are assigned again on each print, including empty ones, so values from a previous order do not
// remain.
void TPrRekEurYfrel::QuickRep1BeforePrint() {
    // the rate and the code from one line, the first in entry order
    {
        // The main statement cannot run without the rate, so a small query fetches it first. FIRST
        // 1 with ORDER BY makes the choice repeatable, and that one line's currency applies to the
        // whole printout.
        db::Query q(Savienojums(),
                    QStringLiteral(
                        "SELECT FIRST 1 O_PASPAV.DATUMS, O_PASPRC.VALUTA FROM O_PASPAV, O_PASPRC WHERE "
                        "O_PASPAV.ISN = O_PASPRC.ISPASPAV AND O_PASPRC.ISPASPAV=:ISN ORDER BY O_PASPRC.ISN"),
                    &Savienojums().shared());
        q.setParam(u"ISN", PasutijumaIsn);
        q.open();
        Valuta = q.eof() ? QString() : q.field(u"VALUTA").asString().trimmed();
        // An order without lines, or with a blank currency, gets rate 1, which makes both columns
        // of totals equal. The rate is taken for the order's own date, not today's.
        Kurss = Valuta.isEmpty()
                    ? 1.0
                    : ValutasKurss(Savienojums(), Valuta, q.field(u"DATUMS").asDateTime().date());
        // The negated test catches zero, negative values and NaN alike; the statement divides by
        // Kurss, so it must be positive.
        if (!(Kurss > 0)) Kurss = 1;
    }
    ReportSQL.close();
    // The rate is bound before sakt opens the rows, and the SQL divides euro amounts by it: price
    // 10, quantity 2 and rate 1.25 give CENA_VAL 8 and SUMMA_VAL 16. With ATLAIDE -5, ATLAIDE_VAL
    // is 20 * -5 / 100 / 1.25 = -0.8, so discounts keep their negative sign.
    ReportSQL.setParam(QStringLiteral("KURSS"), Kurss);
    sakt(kYfrelSql);
    el("HDPardCenaBezPVN")->caption = QStringLiteral("Cena bez PVN bez atl.");
    el("HDSumBezPVN")->caption = QStringLiteral("Summa bez PVN bez atlaides");

    // the sender: the firm's name with the department's requisites and banks
    sutitajs(true);
    const int nodala = rinda("ISNODALA").toInt();
    const std::pair<const char*, const char*> bankas[] = {{"NosutBanka2", "BANKNOS2"},
                                                          {"NosutKonts2", "BANKKONTS2"},
                                                          {"NosutBanka3", "BANKNOS3"},
                                                          {"NosutKonts3", "BANKKONTS3"}};
    // A zero department key skips the lookups and leaves all four captions empty, which also hides
    // both bands below.
    for (const auto& [nos, kol] : bankas)
        el(nos)->caption = nodala ? GetNotUseString(Savienojums(), QStringLiteral("N_DEPART"), nodala,
                                                    QString::fromLatin1(kol))
                                  : QString();
    // The bank name alone decides whether a band prints, so an account number without a bank name
    // stays hidden. Assigning the result both ways brings a band back for the next order that
    // needs it.
    josla("bndBanka2")->enabled = !el("NosutBanka2")->caption.isEmpty();
    josla("bndBanka3")->enabled = !el("NosutBanka3")->caption.isEmpty();
    // An empty setting clears the picture. Bytes that Qt cannot decode give a null image as well,
    // since QImage::fromData reports failure that way.
    const QByteArray logo = Isi(QStringLiteral("ISILOGO")).toBytes();
    el("QRDBImage2")->image = logo.isEmpty() ? QImage() : QImage::fromData(logo);

    // The rate in the caption is the firm's default, for example "PVN 21 %" for 21; it is not
    // derived from the lines, and the amounts beside it are the order's stored VAT.
    const QString likme =
        QStringLiteral("PVN ") + core::shortestText(FormasFirma(*this).DEF_PVN) + QStringLiteral(" %");
    el("shPVNKopaLabelLS")->caption = likme;
    el("shPVNKopaLabelValuta")->caption = likme;
    const QString vards = FormasLietotajs(*this).LietotajaPilnaisVards;
    el("shVaditajs")->caption = QStringLiteral("Izsniedza :________________________________") +
                                (vards.isEmpty() ? QString() : QLatin1Char('(') + vards + QLatin1Char(')'));
    const QString maska = cenasMaska();
    // Only the euro price follows the configured mask; CENA_VAL keeps the three decimals set in
    // the constructor.
    el("ShCena")->mask = maska;
    // an order without a payment date prints the caption alone, not the zero day
    const db::Value apmLidz = rinda("APM_LIDZ");
    el("lbApmLidzCap")->caption =
        QStringLiteral("Apmaksāt līdz : ") +
        (apmLidz.isNull() ? QString() : core::dateText(apmLidz.toDateTime().date()));

    // Unrounded line values are added and formatted once at the end. Three lines of 0.3334
    // therefore show 0.333 each while their total prints 1.000, not 0.999. Without rows the sums
    // stay 0 and print as "0.000".
    double sumVal = 0, atlVal = 0, bezPvn = 0, atlaide = 0;
    for (int i = 0; i < ReportSQL.count(); ++i) {
        ReportSQL.setRow(i);
        sumVal += ReportSQL.field(QStringLiteral("SUMMA_VAL")).asDouble();
        atlVal += ReportSQL.field(QStringLiteral("ATLAIDE_VAL")).asDouble();
        bezPvn += ReportSQL.field(QStringLiteral("BezPVN")).asDouble();
        atlaide += ReportSQL.field(QStringLiteral("SumAtlaide")).asDouble();
    }
    // The loop leaves the cursor on the last row, so it is put back to the first before the
    // order's totals are read and the lines print.
    ReportSQL.first();
    // A blank currency is shown as EUR here, but Valuta itself stays empty for the amount in words
    // further down.
    const QString kods = Valuta.isEmpty() ? QStringLiteral("EUR") : Valuta;
    for (int i = 1; i <= 5; ++i)
        el(QStringLiteral("lbValKods%1").arg(i).toLatin1().constData())->caption = kods;
    // A null total yields an empty caption instead of a misleading zero.
    auto val = [this](const char* lauks, QStringView maska) {
        const db::Value v = rinda(lauks);
        return v.isNull() ? QString() : core::formatFloat(maska, v.toDouble());
    };
    // The goods and discount rows come from the line sums, while the other three rows are the
    // order's stored totals, divided by the rate in SQL for the left column. The total after
    // discount is thus not computed from the two rows above it and can differ from them by
    // rounding.
    const std::pair<const char*, QString> summas[] = {
        {"QRExpr3", core::formatFloat(u"#0.000", sumVal)}, {"QRExpr2", core::formatFloat(u"#0.000", bezPvn)},
        {"QRExpr4", core::formatFloat(u"#0.000", atlVal)}, {"QRExpr1", core::formatFloat(u"#0.000", atlaide)},
        {"lbBezPvnVal", val("BEZPVNSUMMAVAL", u"0.000")},  {"lbBezPvnEur", PasutSumma(rinda("BEZPVNSUMMA"))},
        {"lbPvnVal", val("PVNSUMMAVAL", u"0.000")},        {"lbPvnEur", PasutSumma(rinda("PVNSUMMA"))},
        {"lbKopaVal", val("KOPSUMMAVAL", u"0.00")},        {"lbKopaEur", PasutSumma(rinda("KOPSUMMA"))},
    };
    for (const auto& [nos, v] : summas)
        el(nos)->caption = v;
    // With no rows there is no total to spell out, so both wordings are left blank.
    const bool ir = !ReportSQL.isEmpty();
    el("QRDBText5v")->caption =
        ir ? SumLat(core::roundMoney(rinda("KOPSUMMA").toDouble()), QString(), QString()) : QString();
    el("QRDBText19")->caption = kods;
    // With an empty Valuta this call gets the same arguments as the euro one, as the rate is then
    // 1, and both lines carry the same words.
    el("QRDBText20")->caption =
        ir ? SumLat(core::roundMoney(rinda("KOPSUMMAVAL").toDouble()), Valuta, QString()) : QString();
    // This prints the rate actually used in the division, including the substituted 1.
    el("ValutasKurssTXT")->caption =
        QStringLiteral("LB noteiktais valūtas kurss=") + core::shortestText(Kurss);
}
