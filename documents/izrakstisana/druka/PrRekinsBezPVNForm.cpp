/*
 * Reshapes the invoice of TPrRekinsForm into one without supplier details or VAT rows and with the
 * first sale price as an extra column. The constructor makes the lasting layout changes;
 * FormasDala, called last by the base at print time, undoes what the base sets anew for each run
 * and works out the further discount.
 */
#include "documents/izrakstisana/druka/PrRekinsBezPVNForm.h"

#include "platform/core/NumberFormat.h"

#include <cmath>

TPrRekinsBezPVN::TPrRekinsBezPVN(db::Connection& db) : TPrRekinsForm(db, QStringLiteral("PrRekinsBezPVN")) {
    // The base reads this before printing and disables the supplier band.
    BezRekvizitiem = true;
    IsaGalva();
    el("TitleTXT")->font.setPointSizeF(20);
    el("TitleTXT")->height = 9;
    RaditKolonnas({{QStringLiteral("DTArtikuls"), 22},
                   {QStringLiteral("DTNosaukums"), 62},
                   {QStringLiteral("DTMervieniba"), 14},
                   {QStringLiteral("shCena"), 20},
                   {QStringLiteral("DTDaudzums"), 18},
                   {QStringLiteral("shSumma"), 24},
                   {QStringLiteral("DTPardCena1"), 23}});
    // a thin rule sets the first sale price apart from the sold figures, in the heading and each row
    const double x = Tabula.value(QStringLiteral("DTPardCena1"))->left - 0.5;
    for (rep::Band* b : {Tabula.header, Tabula.detail})
        b->addShape(b == Tabula.header ? QStringLiteral("shPardCenaRule") : QStringLiteral("shPardCenaRule2"),
                    x, 0, 0, b->height, rep::ShapeKind::VLine)
            ->penMm = 0.1;
    Slept({"lbSanPvnCap", "DTPvnKods", "lbSanAdrCap", "DTAdrese2", "lbSanBankaCap", "DTBanka", "lbSanKodsCap",
           "DTBankasKods", "lbSanDatCap", "DTDatAtkr", "lbSanKontsCap", "DTKonts", "lbBezPvnCap",
           "DTBezPvnSumma", "lbPVN", "lbPVNSumma", "shVardsUzvards"});
    // the buyer's values stand where the hidden ones were
    el("lbSanRegCap")->left = 0;
    el("DTRegNr")->left = 25;
    // The address must take over the lower row before the registration number leaves it. Both
    // start as laid out by the base, the address at 6 and the number at 10.5; they end swapped.
    // Moving the number first would put both on 6.
    el("lbSanJurCap")->top = el("lbSanRegCap")->top;
    el("DTAdrese")->top = el("DTRegNr")->top;
    el("lbSanRegCap")->top = 6;
    el("DTRegNr")->top = 6;
    const std::pair<const char*, const char*> paraksti[] = {
        {"lbSanCap", "ADRESĀTS :"},     {"lbSanJurCap", "Adrese:"},
        {"HDNosaukums", "Nosaukums"},   {"QRLabel9", "Cena"},
        {"QRLabel14", "Summa bez PVN"}, {"lbApmaksaiCap", "SUMMA APMAKSAI BEZ PVN"},
    };
    for (const auto& [e, t] : paraksti)
        el(e)->caption = QString::fromUtf8(t);
    el("shTxtAtlaide")->enabled = true;
    el("shAtlaideSum")->enabled = true;
}

void TPrRekinsBezPVN::FormasDala() {
    // both switches are the plain invoice's: this form keeps its own captions and cells
    el("shCena")->field = QStringLiteral("CENA");
    el("shSumma")->field = QStringLiteral("SUMMA");
    el("HDNosaukums")->caption = QStringLiteral("Nosaukums");
    el("QRLabel9")->caption = QStringLiteral("Cena");
    el("QRLabel14")->caption = QStringLiteral("Summa bez PVN");
    // Hidden in the constructor already, but the base sets both from a setting before each print.
    el("lbPVN")->enabled = false;
    el("lbPVNSumma")->enabled = false;
    SummaBezAtlaides = RinduSumma("SUMMABEZATL");
    // The lines before discount, less the stored total without VAT, plus CITAS_IZM: 100 - 95 + 2
    // gives a discount of 7.000. The lines are added up from the opened rows, so this cannot run
    // before the base has opened them.
    const double d = SummaBezAtlaides - rinda("BEZPVNSUMMA").toDouble() + rinda("CITAS_IZM").toDouble();
    // Differences under one cent are rounding remainders, and then caption and amount both stay
    // empty.
    const bool ir = std::abs(d) >= 0.01;
    el("shTxtAtlaide")->caption = ir ? QStringLiteral("Papildus atlaide") : QString();
    el("shAtlaideSum")->caption = ir ? core::format(u"%10.3f", {d}) : QString();
}
