/*
 * Turns the finished A4 invoice of TPrRekinsForm into an A5 one. The base constructor has already
 * created the elements, so this constructor shrinks them, narrows the table and hides or renames
 * what the small page does not need. At print time the base fills its captions and then calls
 * FormasDala, which puts back the A5 texts, fields and firm data that the base has just
 * overwritten.
 */
#include "documents/izrakstisana/druka/PrRekinsA5Form.h"

#include "platform/core/NumberFormat.h"
#include "platform/report/Format.h"

#include <cmath>

TPrRekinsA5Form::TPrRekinsA5Form(db::Connection& db) : TPrRekinsForm(db, QStringLiteral("PrRekinsA5Form")) {
    // The A4 layout drawn to the narrower page in smaller type.
    const double platums = QuickRep1.page.bodyWidthMm();
    QuickRep1.page = rep::PageSetup::a5();
    // With body widths of 190 and 133 mm k is 0.7, so an element at 110 mm with a width of 55 mm
    // moves to 77 mm and becomes 38.5 mm wide. Tops and heights keep their A4 values.
    const double k = QuickRep1.page.bodyWidthMm() / platums;
    for (const char* b :
         {"QRBand1", "bndNosutitRekviziti", "bndSanemejs", "SummaryBand1", "bndVardiem", "bndElektroniski"})
        for (const auto& e : QuickRep1.band(QString::fromLatin1(b))->elements()) {
            e->left *= k;
            e->width *= k;
            e->font.setPointSizeF(e->font.pointSizeF() * 0.8);
        }
    // The table's fonts are scaled here, but its widths are not multiplied by k: RaditKolonnas
    // sets them outright.
    for (const rep::Table::Parts& p : Tabula.columns)
        for (rep::Element* e : {p.caption, p.value})
            e->font.setPointSizeF(e->font.pointSizeF() * 0.8);
    // Has to follow the scaling and the page change, since it stretches the title over the current
    // body width; scaled afterwards, the title would no longer be centred.
    IsaGalva();
    RaditKolonnas({{QStringLiteral("DTNosaukums"), 56},
                   {QStringLiteral("shCena"), 22},
                   {QStringLiteral("DTDaudzums"), 20},
                   {QStringLiteral("shSumma"), 25}});
    Slept({"lbTermins", "QRDBText5", "lbNosutIzsnCap", "NosutTirdzAdrese1", "lbSanAdrCap", "DTAdrese2",
           "lbSanDatCap", "DTDatAtkr"});
    const std::pair<const char*, const char*> paraksti[] = {
        {"lbNosutCap", "PIEGĀDĀTĀJS :"},    {"lbNosutJurCap", "Adrese:"},
        {"lbNosutPvnCap", "PVN kods"},      {"lbNosutKodsCap", "Bankas kods :"},
        {"lbSanCap", "SAŅĒMĒJS :"},         {"lbSanJurCap", "Adrese:"},
        {"lbSanPvnCap", "PVN kods"},        {"lbSanKodsCap", "Bankas kods :"},
        {"HDNosaukums", "Nosaukums"},       {"QRLabel9", "Cena ar atl un PVN"},
        {"QRLabel14", "Kopā ar PVN (EUR)"}, {"lbBezPvnCap", "Kopā bez PVN"},
    };
    for (const auto& [e, t] : paraksti)
        el(e)->caption = QString::fromUtf8(t);
    el("shTxtAtlaide")->enabled = true;
    // The scaling above shortened this label too; the width is set back to make room for the
    // discount sentence.
    el("shTxtAtlaide")->width = 40;
}

void TPrRekinsA5Form::FormasDala() {
    // the firm's requisites whatever the bank choice
    const std::pair<const char*, const char*> firma[] = {
        {"NosutGNOS1", "ISIORGNOS"},        {"NosutRegNr1", "ISIREGNR"},   {"NosutNodMaksKods1", "ISINOD_NR"},
        {"NosutJuridAdrese1", "ISIORGADR"}, {"NosutBanka1", "ISIBANKNOS"}, {"NosutBankaKods1", "ISIBANKKODS"},
        {"NosutKonts1", "ISINORREKINS"},
    };
    // Replaces the department's details that the base puts in for bank numbers 2 and 3.
    for (const auto& [e, k] : firma)
        el(e)->caption = Isi(QString::fromLatin1(k)).toString();
    el("HDNosaukums")->caption = QStringLiteral("Nosaukums");
    el("shCena")->field = QStringLiteral("CENA");
    el("shSumma")->field = QStringLiteral("SUMMA");
    el("QRLabel9")->caption = QStringLiteral("Cena ar atl un PVN");
    el("QRLabel14")->caption = QStringLiteral("Kopā ar PVN (EUR)");
    el("lbPVN")->enabled = true;
    el("lbPVNSumma")->enabled = true;
    el("lbPVN")->caption = core::shortestText(DefPvn()) + QStringLiteral(" % pievienotās vērtības nodoklis");
    // ATL_SUMMA is the value at the first sale price less the sum charged with VAT: a price of
    // 12.00, a quantity of 2 and 20.50 charged give 3.50. The total is rounded to cents first, so
    // a remainder such as 0.004 becomes 0 and leaves the label empty.
    const double atlaide = rep::parseNumber(core::formatFloat(u"0.00", RinduSumma("ATL_SUMMA")));
    el("shTxtAtlaide")->caption = std::abs(atlaide) < 0.01 ? QString()
                                                           : QStringLiteral("Ierēķinātā atlaides summa ") +
                                                                 core::formatFloat(u"0.00", atlaide);
}
